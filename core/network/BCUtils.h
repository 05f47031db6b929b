#pragma once

#include "core/network/HttpClient.h"

class TBCUtils {
public:
    TBCUtils() = delete;

    /// The client for any request of the program: with its user agent and the proxy from the settings.
    static THttpClient createHttp(bool withVersion);
};
