/*
 * Each result is either printed at once as a flushed "Label: text" line, so earlier lines survive
 * a later failure, or collected under `key` in an insertion-ordered JSON object that Finish prints
 * once with a two-space indent.
 */
#include "result_writer.h"

namespace cli {

void ResultWriter::Text(const std::string& label, const std::string& key, const std::string& text) {
    if (json_) {
        // A repeated key overwrites the earlier value in its original place.
        object_[key] = text;
    } else {
        out_ << label << ": " << text << '\n' << std::flush;
    }
}

void ResultWriter::Number(const std::string& label, const std::string& key, const std::string& text,
                          const nlohmann::json& value) {
    if (json_) {
        object_[key] = value;
    } else {
        out_ << label << ": " << text << '\n' << std::flush;
    }
}

void ResultWriter::Finish(const std::string& errorMessage) {
    if (!json_) {
        return;
    }
    if (!errorMessage.empty()) {
        object_["error"] = errorMessage;
    }
    // Replace bytes that are not UTF-8 (a mistyped argument) instead of failing on them.
    out_ << object_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
         << std::flush;
}

}  // namespace cli
