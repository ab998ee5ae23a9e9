# xmlrpc-c ships no CMake or pkg-config file; its flags come from xmlrpc-c-config. Where that is
# missing (a Windows build of xmlrpc-c from source), set XMLRPC_C_CLIENT_LIBS, XMLRPC_C_SERVER_LIBS
# and XMLRPC_C_INCLUDE_DIRS by hand. Defines the interface targets xmlrpc_c_client and
# xmlrpc_c_server when xmlrpc-c is found, and sets XMLRPC_C_FOUND.
find_program(XMLRPC_C_CONFIG xmlrpc-c-config)

function(xmlrpc_c_flags features out_libs out_includes)
    execute_process(COMMAND ${XMLRPC_C_CONFIG} ${features} --libs
                    OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc1)
    execute_process(COMMAND ${XMLRPC_C_CONFIG} ${features} --cflags
                    OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc2)
    if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
        message(FATAL_ERROR "xmlrpc-c-config ${features} failed")
    endif()
    separate_arguments(libs UNIX_COMMAND "${libs}")
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    set(includes)
    foreach(flag IN LISTS cflags)
        # -I/usr/include would reorder the system headers (libstdc++'s #include_next breaks).
        if(flag MATCHES "^-I(.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "/usr/include")
            list(APPEND includes "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out_libs} "${libs}" PARENT_SCOPE)
    set(${out_includes} "${includes}" PARENT_SCOPE)
endfunction()

if(XMLRPC_C_CONFIG AND NOT XMLRPC_C_CLIENT_LIBS)
    # The client needs "client" and, for system.multicall answers, nothing more; -lcurl links only
    # with a libcurl development package installed.
    xmlrpc_c_flags("c++2;client" XMLRPC_C_CLIENT_LIBS XMLRPC_C_INCLUDE_DIRS)
    xmlrpc_c_flags("c++2;abyss-server" XMLRPC_C_SERVER_LIBS _server_includes)
    list(APPEND XMLRPC_C_INCLUDE_DIRS ${_server_includes})
endif()

if(XMLRPC_C_CLIENT_LIBS AND XMLRPC_C_SERVER_LIBS)
    set(XMLRPC_C_FOUND TRUE)
    add_library(xmlrpc_c_client INTERFACE)
    target_link_libraries(xmlrpc_c_client INTERFACE ${XMLRPC_C_CLIENT_LIBS})
    target_include_directories(xmlrpc_c_client SYSTEM INTERFACE ${XMLRPC_C_INCLUDE_DIRS})
    add_library(xmlrpc_c_server INTERFACE)
    target_link_libraries(xmlrpc_c_server INTERFACE ${XMLRPC_C_SERVER_LIBS})
    target_include_directories(xmlrpc_c_server SYSTEM INTERFACE ${XMLRPC_C_INCLUDE_DIRS})
elseif(WIN32)
    # On Windows the application reaches its card only through the sector server.
    message(FATAL_ERROR
        "xmlrpc-c was not found. On Windows the application reaches the card through the sector server, "
        "which needs it: build xmlrpc-c from source and set XMLRPC_C_CLIENT_LIBS, XMLRPC_C_SERVER_LIBS "
        "and XMLRPC_C_INCLUDE_DIRS, or put xmlrpc-c-config on the PATH.")
else()
    set(XMLRPC_C_FOUND FALSE)
    message(WARNING "xmlrpc-c not found (no xmlrpc-c-config): the sector server and its client are not built")
endif()
