// The line objects of a trend layer: the fitted curve, which an inter-line
// layer may fill against, and one side of a band while it is painted.
// Both answer relative to the left and top of the layer's box.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "chart/line_obj.h"
#include "xy/trend/regression.h"

class TrendLine : public LineObj {
public:
    // Called by every layout; the model stays the layer's.
    void set(int left, int top, ulm::Regression* model) {
        left_ = left;
        top_ = top;
        model_ = model;
    }
    double getYAt(double x) override {
        alternate = false;
        if (!model_) return NoValue;
        const double y = model_->getValue(left_ + x);
        if (y == NoValue || std::isnan(y)) return NoValue;
        // Saturated so that sums of two coordinates stay in range.
        return std::fmin(std::fmax(y - top_, -1073741823.0), 1073741823.0);
    }

private:
    int left_ = 0, top_ = 0;
    ulm::Regression* model_ = nullptr;  // borrowed
};

// Per-column values from column first on: the element at the integer
// part of x; NoValue before first and past the end.
class ErrBand : public LineObj {
public:
    ErrBand(const std::vector<double>& values, int64_t first) : values_(values), first_(first) {}
    double getYAt(double x) override {
        alternate = false;
        const double k = std::floor(x) - double(first_);
        if (!(k >= 0) || k >= double(values_.size())) return NoValue;
        return values_[size_t(k)];
    }

private:
    const std::vector<double>& values_;
    int64_t first_;
};
