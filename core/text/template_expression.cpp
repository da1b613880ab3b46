// The arithmetic of label templates' "{=...}" fields.
#include <cmath>
#include <cstring>
#include <string>

#include "core/text/label_template.h"
#include "core/text/number_text.h"

namespace ulm {

namespace {

constexpr const char* kOperators = "+-*/%^()";
// Parentheses nest this deep at most; a field value cannot make the parser
// recurse without bound.
constexpr int kMaxNesting = 64;
// Close to the largest double yet finite, so a division by zero does not yield infinity.
constexpr double kDivideByZero = 1.79e308;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Recursive descent over pairs: nextToken() leaves an operand in token_ and the operator that
// ended it in op_, or an empty token_ when an operator comes first. op_ is 0 at the end of the
// input. parseSum() calls parseTerm() for its operands, and a parenthesis leads back into
// parseSum().
class ExpressionParser {
public:
    ExpressionParser(const char* begin, const char* end) : cur_(begin), end_(end) {}

    // For "2+3*4" the first term stops at '+' with 2, the second consumes "3*4" as 12, and the sum
    // is 14. Any other operator, such as ')', ends the sum and stays in op_ for the caller.
    double parseSum() {
        if (++depth_ > kMaxNesting) {
            // Too deep: the rest of the expression counts as nothing.
            cur_ = end_;
            token_.clear();
            op_ = 0;
            --depth_;
            return 0;
        }
        double result = parseTerm();
        while (op_ == '+' || op_ == '-') {
            char op = op_;
            double term = parseTerm();
            result = op == '+' ? result + term : result - term;
        }
        --depth_;
        return result;
    }

private:
    void nextToken() {
        token_.clear();
        op_ = 0;
        while (cur_ < end_ && isBlank(*cur_)) ++cur_;
        if (cur_ >= end_) return;
        const char* s = findOperator(cur_);
        if (s == cur_) {
            op_ = *cur_++;
            return;
        }
        // A sign inside a number's exponent (1.5E-3) belongs to the number.
        if (s != nullptr && (*s == '+' || *s == '-') && s + 1 < end_ && *cur_ >= '0' && *cur_ <= '9' &&
            (s[-1] == 'E' || s[-1] == 'e'))
            s = findOperator(s + 1);
        if (s == nullptr || s >= end_) s = end_;
        const char* tokenEnd = s;
        while (tokenEnd > cur_ && isBlank(tokenEnd[-1])) --tokenEnd;
        token_.assign(cur_, tokenEnd);
        op_ = s < end_ ? *s : 0;
        cur_ = s < end_ ? s + 1 : s;
    }

    const char* findOperator(const char* from) const {
        // strchr also matches the terminator of kOperators, so a zero byte in the text must be
        // excluded first.
        for (const char* p = from; p < end_; ++p)
            if (*p != '\0' && strchr(kOperators, *p) != nullptr) return p;
        return nullptr;
    }

    // The operand whose first token has been read, with its optional sign.
    double readOperand() {
        bool negative = false;
        if (token_.empty() && (op_ == '-' || op_ == '+')) {
            negative = op_ == '-';
            nextToken();
        }
        double operand = 0;
        if (!token_.empty()) {
            operand = parseDouble(token_.c_str());
        } else if (op_ == '(') {
            operand = parseSum();
            // Loads the operator behind the parenthesis, which parseTerm() needs to go on: '*' in
            // "(1+2)*3".
            nextToken();  // past the ')'
        }
        // The sign belongs to the operand alone, so "-2^2" is (-2)^2 = 4.
        return negative ? -operand : operand;
    }

    double parseTerm() {
        nextToken();
        double result = readOperand();
        while (op_ == '*' || op_ == '/' || op_ == '^' || op_ == '%') {
            // Saved because reading the next operand overwrites op_.
            char op = op_;
            nextToken();
            double operand = readOperand();
            switch (op) {
                case '*': result *= operand; break;
                case '/':
                    // 5/0 gives 1.79e308, -5/0 gives -1.79e308 and 0/0 gives 1.
                    if (operand != 0)
                        result /= operand;
                    else
                        result = result > 0 ? kDivideByZero : result == 0 ? 1 : -kDivideByZero;
                    break;
                // fmod keeps the dividend's sign: -7 % 3 is -1.
                case '%': result = std::fmod(result, operand); break;
                case '^': result = std::pow(result, operand); break;
            }
        }
        return result;
    }

    const char* cur_;
    const char* end_;
    std::string token_;
    char op_ = 0;
    int depth_ = 0;
};

}  // namespace

double evaluateExpression(const char* begin, const char* end) {
    // An empty range passes this check and still yields 0, since a missing operand counts as 0.
    if (begin == nullptr || end == nullptr || end < begin) return 0;
    return ExpressionParser(begin, end).parseSum();
}

}  // namespace ulm
