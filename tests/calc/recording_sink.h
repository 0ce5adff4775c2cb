/*
 * Records each output kind and text that a calculator hands to the callback from Sink, in arrival
 * order, so tests can compare the whole sequence or just its texts.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/outputs.h"

// Collects what a calculator hands out, in order.
struct RecordingSink {
    std::vector<std::pair<calc::Output, std::string>> outputs;

    // The callback captures this, so the RecordingSink must outlive every call made through it.
    calc::OutputSink Sink() {
        return [this](calc::Output output, const std::string& text) {
            outputs.emplace_back(output, text);
        };
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [output, text] : outputs) {
            texts.push_back(text);
        }
        return texts;
    }
};
