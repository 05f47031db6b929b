#pragma once

#include "core/network/HttpClient.h"

/// What the network tasks share.
class TBCUtils {
public:
    TBCUtils() = delete;

    /// The client for any request of the program: with its user agent and the proxy from the settings.
    static THttpClient createHttp(bool withVersion);
};
