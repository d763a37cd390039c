# The checks of the build-time settings, kept apart from the build so that a script can run them
# on a table of values (tests/packaging/build_settings_test.cmake). Each check sets `out_var` in the
# caller's scope to why the value is refused, or to an empty text when it is accepted.

set(_lirawen_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
# A decimal number from 0 to 255 without leading zeros (which some readers take as octal).
set(_lirawen_octet "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])")

# A host name: dot-separated labels of letters, digits and inner hyphens, at most 63 characters
# a label and 253 in all. A browser reads a host whose last label is a number (decimal, or hex
# after 0x) as an IPv4 address however it is written, "2130706433" and "0x7f.1" alike, and
# refuses the host when the number is out of range: such a name is never a host name.
function(lirawen_check_host_name value out_var)
    set(reason "")
    string(LENGTH "${value}" length)
    string(REGEX REPLACE "^.*\\." "" last_label "${value}")
    if(NOT value MATCHES "^${_lirawen_label}(\\.${_lirawen_label})*$")
        set(reason "it is not a host name (letters, digits, inner hyphens and dots)")
    elseif(length GREATER 253)
        set(reason "it is longer than 253 characters")
    elseif(last_label MATCHES "^([0-9]+|0[xX][0-9A-Fa-f]*)$")
        set(reason "its last label is a number, so browsers read it as a numeric IPv4 address")
    else()
        string(REPLACE "." ";" labels "${value}")
        foreach(label IN LISTS labels)
            string(LENGTH "${label}" label_length)
            if(label_length GREATER 63)
                set(reason "the label \"${label}\" is longer than 63 characters")
                break()
            endif()
        endforeach()
    endif()
    set(${out_var} "${reason}" PARENT_SCOPE)
endfunction()

# An IPv4 address a client can connect to, written as four decimal numbers. The 0.0.0.0/8
# block names "this host" and is never a destination; from 224 up the addresses are multicast,
# reserved or the broadcast address, none of which serves a video over TCP.
function(lirawen_check_server_address value out_var)
    set(o "${_lirawen_octet}")
    set(reason "")
    if(NOT value MATCHES "^${o}\\.${o}\\.${o}\\.${o}$")
        set(reason "it is not four decimal numbers from 0 to 255 without leading zeros")
    elseif(CMAKE_MATCH_1 EQUAL 0)
        set(reason "addresses 0.x.x.x mean this host or network and cannot be connected to")
    elseif(CMAKE_MATCH_1 GREATER_EQUAL 224)
        set(reason "addresses from 224.0.0.0 up are multicast, reserved or broadcast")
    endif()
    set(${out_var} "${reason}" PARENT_SCOPE)
endfunction()

function(lirawen_check_video_id value out_var)
    set(reason "")
    string(LENGTH "${value}" length)
    if(NOT value MATCHES "^[0-9a-f]+$" OR NOT length EQUAL 32)
        set(reason "it is not exactly 32 lowercase hexadecimal digits")
    endif()
    set(${out_var} "${reason}" PARENT_SCOPE)
endfunction()

# An http or https address of plain characters whose host is a host name or a server's IPv4
# address and whose port, if any, is one from 1 to 65535.
function(lirawen_check_web_address value out_var)
    set(reason "")
    if(NOT value MATCHES "^https?://([^/:]*)(:([0-9]+))?(/[A-Za-z0-9._~/-]*)?$")
        set(reason "it is not an http or https address of letters, digits and . _ ~ / - only")
    else()
        set(host "${CMAKE_MATCH_1}")
        set(has_port "${CMAKE_MATCH_2}")
        set(port "${CMAKE_MATCH_3}")
        # A fully qualified name may end in the root's dot.
        string(REGEX REPLACE "([^.])\\.$" "\\1" bare_host "${host}")
        lirawen_check_host_name("${bare_host}" host_reason)
        lirawen_check_server_address("${bare_host}" address_reason)
        if(host_reason AND address_reason)
            if(host MATCHES "^[0-9.]*[0-9]$")
                set(reason "its host \"${host}\": ${address_reason}")
            else()
                set(reason "its host \"${host}\": ${host_reason}")
            endif()
        elseif(has_port)
            # Compared as a number only once it is short enough to be one.
            string(REGEX REPLACE "^0+" "" digits "${port}")
            string(LENGTH "${digits}" digit_count)
            if(digit_count EQUAL 0 OR digit_count GREATER 5 OR digits GREATER 65535)
                set(reason "its port ${port} is not one from 1 to 65535")
            endif()
        endif()
    endif()
    set(${out_var} "${reason}" PARENT_SCOPE)
endfunction()

# Stops the configuration with a message naming the setting, the value and why it is refused.
function(lirawen_require_setting check name example)
    cmake_language(CALL lirawen_check_${check} "${${name}}" reason)
    if(reason)
        message(FATAL_ERROR "${name} must be ${example}; \"${${name}}\" is refused: ${reason}.")
    endif()
endfunction()
