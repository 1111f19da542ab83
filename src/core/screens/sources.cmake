# Screens, scheduler, emblem: target_sources(orvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file.cpp)
