// The texts the web viewer sends to the browser: the page fragment and the
// response to a partial update. Their pieces are read by the browser-side
// viewer script and written exactly in this order, with no other bytes in
// between.
#include <cstring>

#include "viewer/webviewer/script_escape.h"
#include "viewer/webviewer/web_chart_viewer_impl.h"

namespace {

constexpr const char* kLoopBackName = "pwLoopBack";
// A longer query is cut to its first 255 bytes.
constexpr size_t kLongestQuery = 256;
constexpr size_t kCutQuery = 255;

// A map the page holds as HTML: nothing or '<' after leading blanks and
// tabs. Any other map is loaded by the browser script.
bool isHtmlMap(const std::string& map) {
    const size_t first = map.find_first_not_of(" \t");
    return first == std::string::npos || map[first] == '<';
}

// A URL or map inside a quoted script string: the quotes as the browser
// script expects them (%27, %22), then script escapes.
std::string scriptUrlText(const std::string& text, char quote) {
    std::string replaced, out;
    ulm::appendReplacing(replaced, text, quote, quote == '\'' ? "%27" : "%22");
    ulm::appendScriptString(out, replaced, ulm::ScriptEscapes::Short);
    return out;
}

// An HTML map inside a comment: a '>' that would close the comment
// ("-->", "--!>") is written as "&gt;", which the map's HTML reads back as
// the same character.
void appendCommentText(std::string& out, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool closes = text[i] == '>' && ((i >= 2 && text.compare(i - 2, 2, "--") == 0) ||
                                               (i >= 3 && text.compare(i - 3, 3, "--!") == 0));
        if (closes)
            out += "&gt;";
        else
            out += text[i];
    }
}

}  // namespace

std::string WebChartViewerImpl::stateText(ulm::StateForm form) {
    // "25" is the browser's and is never sent back.
    putAttrS("25", nullptr);
    return ulm::encodeState(attributes_, form);
}

std::string WebChartViewerImpl::callBackUrl(const char* scriptPath, const char* query) {
    std::string url = scriptPath ? scriptPath : "";
    const std::string_view q = query ? query : "";
    if (q.empty()) {
        url += '?';
    } else {
        if (q[0] != '?') url += '?';
        const size_t loopBack = q.find(kLoopBackName);
        if (loopBack != std::string_view::npos) {
            url += q.substr(0, loopBack);
        } else {
            url += q.size() > kLongestQuery ? q.substr(0, kCutQuery) : q;
            url += '&';
        }
    }
    url += kLoopBackName;
    url += "=1";
    return url;
}

const char* WebChartViewerImpl::renderHTML(const char* scriptPath, const char* query,
                                           const char* extraImageAttributes) {
    commitPendingSyncAxes();
    out_.clear();
    const std::string id = textOf(":id");
    const std::string state = stateText(ulm::StateForm::HtmlAttribute);
    std::string url;
    ulm::appendReplacing(url, callBackUrl(scriptPath, query), '\'', "%27");

    out_ += "<input type='hidden' id='" + id + "_PwChartViewerState' name='" + id +
            "_PwChartViewerState' value='" + state + "' />";
    out_ += "<input type='hidden' id='" + id + "_callBackURL' name='" + id + "_callBackURL' value='";
    ulm::appendAttributeValue(out_, url, '\'');
    out_ += "' />";

    const std::string model = textOf(":model");
    if (!model.empty()) {
        out_ += "<script type='text/javascript'>window." + id + "_chartModel=";
        ulm::appendScriptJson(out_, model);
        out_ += ";</script>";
    }
    const std::string map = textOf(":map");
    const bool htmlMap = isHtmlMap(map);
    if (!map.empty()) out_ += "<map id='map_" + id + "' name='map_" + id + "'>" + (htmlMap ? map : "") + "</map>";

    std::string imageUrl;
    ulm::appendReplacing(imageUrl, textOf(":url"), '\'', "%27");
    out_ += "<img id='" + id + "' src='";
    ulm::appendAttributeValue(out_, imageUrl, '\'');
    out_ += "' border='0'";
    if (extraImageAttributes && *extraImageAttributes) {
        out_ += ' ';
        out_ += extraImageAttributes;
    }
    if (!map.empty()) out_ += " usemap='#map_" + id + "'";
    if (!map.empty() && !htmlMap) {
        std::string pending;
        ulm::appendReplacing(pending, map, '"', "%22");
        out_ += " onload=\"if (!window._pwvPendingMap) window._pwvPendingMap = {}; "
                "window._pwvPendingMap[this.id] = '";
        ulm::appendAttributeValue(out_, scriptUrlText(pending, '\''), '"');
        out_ += "'; if (window.PwChartViewer) PwChartViewer.loadPendingMap();\"";
    }
    out_ += '>';
    return out_.c_str();
}

const char* WebChartViewerImpl::partialUpdateChart(const char* message, int32_t messageTimeout) {
    out_.clear();
    const char* map = getAttrS(":map", nullptr);
    const std::string mapText = map ? map : "";
    const char* url = getAttrS(":url", nullptr);
    const std::string imageUrl = url ? url : "";
    out_ += "<body><!--PW_SCRIPT this.decodeState(\"" + stateText(ulm::StateForm::ScriptString) + "\");";
    if (message && *message) {
        out_ += "imgObj.onUpdateCompleted=function() {this._pwv.msgBox(\"";
        ulm::appendScriptString(out_, message, ulm::ScriptEscapes::Short);
        out_ += "\"," + std::to_string(messageTimeout) + ");};";
    }
    const size_t first = mapText.find_first_not_of(" \t");
    const bool scripted = first != std::string::npos && mapText[first] != '<';
    if (scripted)
        out_ += "imgObj.loadImageMap=function() {PwChartViewer.loadMap(this, '" + scriptUrlText(mapText, '\'') +
                "');};";
    if (!imageUrl.empty())
        out_ += "imgBuffer.src=\"" + scriptUrlText(imageUrl, '"') + "\";";
    else
        out_ += "this.onPartialLoad(false);";
    const std::string model = textOf(":model");
    out_ += "window." + textOf(":id") + "_pending_chartModel=";
    if (model.empty())
        out_ += "{}";
    else
        ulm::appendScriptJson(out_, model);
    out_ += "; PW_SCRIPT-->";
    if (!scripted && !mapText.empty()) {
        out_ += "<!--PW_MAP ";
        appendCommentText(out_, mapText);
        out_ += " PW_MAP-->";
    }
    out_ += "</body>";
    return out_.c_str();
}
