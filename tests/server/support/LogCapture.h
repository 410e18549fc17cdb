#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace hangars::server {

// Keeps what the server logs, one message a line, for as long as it exists.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>(
            "captured", std::make_shared<spdlog::sinks::ostream_sink_st>(stream_));
        logger->set_pattern("%v");
        spdlog::set_default_logger(std::move(logger));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    // And forgets them.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        for (std::string line; std::getline(stream_, line);) lines.push_back(line);
        stream_.clear();
        stream_.str({});
        return lines;
    }

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::stringstream stream_;
};

}  // namespace hangars::server
