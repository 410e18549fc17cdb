#pragma once

#include <string>
#include <utility>

#include "net/Object.h"

namespace hangars {

// The action that the match driver reported last, kept so that it can be sent once more.
struct LastMessage {
    std::string command;
    net::Object messageObj;
    bool refreshSendTime = false;  // False for a resignation, which is not part of a turn.

    void SetMessage(std::string _commmand, net::Object _messageObj, bool _refreshSendTime) {
        command = std::move(_commmand);
        messageObj = std::move(_messageObj);
        refreshSendTime = _refreshSendTime;
    }
};

}  // namespace hangars
