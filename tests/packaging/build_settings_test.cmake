# The build-time settings' checks on a table of values: run with
#   cmake -P build_settings_test.cmake
# Each case: the check, the value, and "accept" or a piece of the reason it is refused with.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/BuildSettings.cmake)

set(cases
    # The video site's host name.
    "host_name|video.example.org|accept"
    "host_name|a|accept"
    "host_name|123.example.org|accept"
    "host_name|x-1.example.org|accept"
    "host_name|example.0x7g|accept"
    "host_name|2130706433|numeric IPv4 address"
    "host_name|0x7f.1|numeric IPv4 address"
    "host_name|0X7F000001|numeric IPv4 address"
    "host_name|999.999.999.999|numeric IPv4 address"
    "host_name|127.0.0.1|numeric IPv4 address"
    "host_name|example.0x|numeric IPv4 address"
    "host_name|example.org.|not a host name"
    "host_name|-example.org|not a host name"
    "host_name|example-.org|not a host name"
    "host_name|http://example.org|not a host name"
    "host_name|example.org:80|not a host name"
    "host_name||not a host name"
    "host_name|aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.org|longer than 63"
    # The guidance video's media server.
    "server_address|192.0.2.10|accept"
    "server_address|127.0.0.1|accept"
    "server_address|1.0.0.0|accept"
    "server_address|223.255.255.255|accept"
    "server_address|0.0.0.0|this host or network"
    "server_address|0.1.2.3|this host or network"
    "server_address|224.0.0.1|multicast"
    "server_address|255.255.255.255|broadcast"
    "server_address|192.0.2.010|without leading zeros"
    "server_address|256.0.0.1|four decimal numbers"
    "server_address|2130706433|four decimal numbers"
    "server_address|0x7f.1|four decimal numbers"
    "server_address|media.example.org|four decimal numbers"
    # The identifier every chapter link carries.
    "video_id|0123456789abcdef0123456789abcdef|accept"
    "video_id|0123456789ABCDEF0123456789abcdef|32 lowercase"
    "video_id|0123456789abcdef0123456789abcde|32 lowercase"
    # The maker's site.
    "web_address|http://www.example.org/|accept"
    "web_address|https://www.example.org|accept"
    "web_address|http://www.example.org:8080/a/b.html|accept"
    "web_address|http://www.example.org:65535/|accept"
    "web_address|http://192.0.2.1/|accept"
    "web_address|http://www.example.org.:8080/|accept"
    "web_address|http://www.example.org:65536/|port 65536"
    "web_address|http://www.example.org:99999999999999999999/|port 99999999999999999999"
    "web_address|http://www.example.org:0/|port 0"
    "web_address|http://-/|host \"-\": it is not a host name"
    "web_address|http://.../|host \"...\": it is not a host name"
    "web_address|http://./|host \".\": it is not a host name"
    "web_address|http://2130706433./|numeric IPv4 address"
    "web_address|http:///|host \"\""
    "web_address|http://2130706433/|host \"2130706433\""
    "web_address|http://999.999.999.999/|host \"999.999.999.999\": it is not four decimal"
    "web_address|http://www.example.org:/|http or https address"
    "web_address|ftp://www.example.org/|http or https address"
    "web_address|http://www.example.org/a b|http or https address"
    "web_address|http://user@www.example.org/|host \"user@www.example.org\""
)

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 check)
    list(GET fields 1 value)
    list(GET fields 2 expected)
    cmake_language(CALL lirawen_check_${check} "${value}" reason)
    if(expected STREQUAL "accept")
        if(reason)
            message(SEND_ERROR "${check} \"${value}\": refused (${reason}), expected accepted")
            math(EXPR failures "${failures} + 1")
        endif()
    else()
        string(FIND "${reason}" "${expected}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${check} \"${value}\": got \"${reason}\", expected \"${expected}\"")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endforeach()
list(LENGTH cases count)
message(STATUS "${count} cases, ${failures} failed")
