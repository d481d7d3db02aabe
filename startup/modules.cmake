# Object modules among the executable's own sources.
tarnwick_module(netbinding ${CMAKE_CURRENT_LIST_DIR}/Class_Network.cpp)
tarnwick_module(commandline ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp)
