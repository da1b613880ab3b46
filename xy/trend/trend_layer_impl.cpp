/*
 * Keeps two fits of the same points. The data model, in axis units or their logarithms, is built
 * at the first question about coefficients or goodness of fit and then kept. The pixel model is
 * rebuilt by each layout and gives the position of the drawn line and its clipped segment. Numbers
 * from one must not be mixed with the other, since their units differ.
 */
#include "xy/trend/trend_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "axis/axis.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "xy/layer/coordinate.h"
#include "xy/xy_chart.h"

namespace {

// Levels below this or at 1 and above (as percentages) above the top
// bound would make the t quantile meaningless.
constexpr double kLowestLevel = 1e-5;
constexpr double kHighestLevel = 99.99999;
// Coordinates stay where sums of two cannot overflow an int.
constexpr double kLimit = 1073741823.0;

}  // namespace

TrendLayerImpl::TrendLayerImpl() { LayerImpl::setDataCombineMethod(0); }

TrendLayerImpl::~TrendLayerImpl() = default;

// Both public band calls end here and differ only in the isConfidence flag.
void TrendLayerImpl::addBand(bool isConfidence, double level, int upperFillColor, int upperEdgeColor,
                             int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) {
    if (!std::isnan(level)) {
        // A level of 95 becomes 0.95 and 0.9 stays as it is, while 100 is first lowered to
        // 99.99999 and stored as 0.9999999. NaN skips this and is stored unchanged.
        level = std::clamp(level, kLowestLevel, kHighestLevel);
        // 95 means 95 %: a fraction of 1 or more would invert the band.
        if (level >= 1) level /= 100;
    }
    // A lower value of -1 takes over its upper counterpart, so one set of styles can serve both
    // edges.
    bands_.push_back({isConfidence, level, upperFillColor, upperEdgeColor, upperLineWidth,
                      lowerFillColor == -1 ? upperFillColor : lowerFillColor,
                      lowerEdgeColor == -1 ? upperEdgeColor : lowerEdgeColor,
                      lowerLineWidth == -1 ? upperLineWidth : lowerLineWidth});
}

void TrendLayerImpl::addConfidenceBand(double level, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                                       int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) {
    addBand(true, level, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
            lowerLineWidth);
}

void TrendLayerImpl::addPredictionBand(double level, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                                       int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) {
    addBand(false, level, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, lowerEdgeColor,
            lowerLineWidth);
}

const Axis* TrendLayerImpl::fitYAxis() const {
    // The first data set's axis stands for the whole layer wherever one y axis is needed.
    return resolveYAxis(dataSets_.empty() ? nullptr : dataSets_[0]->ownYAxis());
}

// Fitted once: later data do not change what the host was told.
ulm::Regression* TrendLayerImpl::dataModel() {
    if (dataRegression_) return dataRegression_.get();
    // No origin is set here, so a model that uses one keeps its reference at 0. The model is kept
    // even if no points can be added yet.
    dataRegression_.reset(ulm::createRegression(regressionType_));
    XYChart* chart = getChart();
    if (!dataRegression_ || !chart || dataSets_.empty()) return dataRegression_.get();
    const bool logX = chart->xAxis()->isLogScale();
    const Axis* yAxis = fitYAxis();
    const bool logY = yAxis && yAxis->isLogScale();
    for (const auto& ds : dataSets_) {
        for (int k = 0; k < ds->valueCount(); ++k) {
            double x = xOf(k), y = ds->getValue(k);
            if (isMissing(x) || isMissing(y)) continue;
            // A zero on a log axis has no logarithm: the model skips it.
            if (logX) x = std::log(std::fabs(x));
            // The magnitude is used, so negative values on a negative log axis can be fitted as
            // well.
            if (logY) y = std::log(std::fabs(y));
            dataRegression_->addPoint(x, y);
        }
    }
    return dataRegression_.get();
}

double TrendLayerImpl::getCoefficient(int i) {
    ulm::Regression* r = dataModel();
    // Null only when the model could not be allocated.
    return r ? r->getCoefficient(i) : NoValue;
}

double TrendLayerImpl::getCorrelation() {
    ulm::Regression* r = dataModel();
    return r ? r->getCorrelation() : NoValue;
}

double TrendLayerImpl::getStdError() {
    ulm::Regression* r = dataModel();
    return r ? r->getStdError() : NoValue;
}

void TrendLayerImpl::layout() {
    LayerImpl::layout();
    pixelRegression_.reset(ulm::createRegression(regressionType_));
    // Handed over before the early return, because reset() has just destroyed the previous model.
    trendLine_.set(left_, top_, pixelRegression_.get());
    XYChart* chart = getChart();
    if (!pixelRegression_ || !chart) return;
    const Axis* xAxis = chart->xAxis();
    const Axis* yAxis = fitYAxis();
    auto signOf = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
    // Log axes have no zero: the models take their origin at 1 (or -1).
    const double sx = xAxis->isLogScale() ? signOf(xAxis->getMaxValue()) : 0;
    // An axis whose maximum is 1000 gives 1 and one whose maximum is -5 gives -1; a linear axis
    // gives 0.
    const double sy = yAxis && yAxis->isLogScale() ? signOf(yAxis->getMaxValue()) : 0;
    originPixelY_ = toYPixel(sy, yAxis);
    // Must come before the points: several models take each point relative to the origin as it is
    // added.
    pixelRegression_->setOrigin(toXPixel(sx), originPixelY_);
    for (const auto& ds : dataSets_) {
        for (int k = 0; k < ds->valueCount(); ++k) {
            const double x = xOf(k), y = ds->getValue(k);
            if (isMissing(x) || isMissing(y)) continue;
            // Each data set is placed by its own y axis, so sets on different axes are fitted
            // together as they appear on screen.
            pixelRegression_->addPoint(toXPixel(x), toYPixel(y, ds->ownYAxis()));
        }
    }
}

// Clips the fitted line to the plot rectangle and returns false when nothing of it shows. It reads
// only coefficients 0 and 1, so it suits straight models alone.
bool TrendLayerImpl::visibleSegment(Segment& s) const {
    ulm::Regression* r = pixelRegression_.get();
    if (!r) return false;
    const double a = r->getCoefficient(1), c = r->getCoefficient(0);
    const double left = left_, top = top_, right = double(left_) + width_, bottom = double(top_) + height_;
    if (c == NoValue || !std::isfinite(c)) return false;
    // Without a slope, c is the x of a vertical line; the right edge itself counts as outside.
    if (a == NoValue) {
        if (!(left <= c && c < right)) return false;
        const double x = std::floor(c + 0.5);
        s = {x, top, x, bottom};
        return true;
    }
    if (!std::isfinite(a)) return false;
    s = {left, std::floor(left * a + c + 0.5), right, std::floor(right * a + c + 0.5)};
    // Both ends beyond the same edge means the line misses the plot. This also removes flat lines
    // outside it, so moveEnd never divides by a zero slope.
    if ((s.y1 < top && s.y2 < top) || (s.y1 >= bottom && s.y2 >= bottom)) return false;
    // Moves an end along the line to the edge it crosses. For slope 2, intercept -100 and a plot
    // from 0 to 200 both ways, the ends (0, -100) and (200, 300) become (50, 0) and (150, 200).
    auto moveEnd = [&](double& x, double& y) {
        if (y < top) {
            y = top;
            x = std::floor((top - c) / a + 0.5);
        } else if (y > bottom) {
            y = bottom;
            x = std::floor((bottom - c) / a + 0.5);
        }
    };
    moveEnd(s.x1, s.y1);
    moveEnd(s.x2, s.y2);
    // Callers turn these values into int coordinates.
    for (double* v : {&s.x1, &s.y1, &s.x2, &s.y2}) *v = std::clamp(*v, -kLimit, kLimit);
    return true;
}

void TrendLayerImpl::substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet, int i,
                                     double value) {
    // A null field name compares as an empty one, since strcmp must not receive null.
    const char* name = field ? field : "";
    double v = 0;
    if (std::strcmp(name, "slope") == 0) {
        v = getSlope();
    } else if (std::strcmp(name, "intercept") == 0) {
        v = getIntercept();
    } else if (std::strcmp(name, "corr") == 0) {
        v = getCorrelation();
    } else if (std::strcmp(name, "stderr") == 0) {
        v = getStdError();
    } else if (const int32_t n = ulm::parseIndexedName(name, "coeff"); n >= 0) {
        // A negative index means that the name is not a coefficient field; an index the model
        // lacks yields NoValue.
        v = getCoefficient(n);
    } else {
        // Other names belong to the base layer, which does its own replacement, so this must
        // return before the one below.
        LayerImpl::substituteField(labelTemplate, field, dataSet, i, value);
        return;
    }
    // The number is formatted by the field's own format, whichever statistic it came from.
    labelTemplate->replaceField(ulm::formatValueSpec(formatter_, labelTemplate->getFieldFormat(), v));
}
