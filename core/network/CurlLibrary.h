#pragma once

#include <curl/curl.h>
#include <openssl/ssl.h>

/// The HTTP library's functions, loaded with its TLS library when the first connection starts, so that a start pays
/// for neither. They stay loaded until the process ends.
struct TCurlLibrary {
    /// Raises an `Exception` that the user understands if the libraries are missing or fail to start.
    static const TCurlLibrary& get();

    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_reset) easy_reset;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&SSL_CTX_set_verify_depth) ssl_ctx_set_verify_depth;
};
