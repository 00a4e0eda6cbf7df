# Checks with NM that the module's library LIBRARY refers to no function that
# starts a thread, waits for one or takes a lock: the module runs on its
# caller's thread alone, whatever the caller does with threads of its own.
# An undefined symbol is one the library needs from elsewhere, so that a
# thread started anywhere in its code shows here: std::thread's start and
# join, the POSIX and C11 threads, Windows' threads, and std::mutex's lock.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} --undefined-only ${LIBRARY}
  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE error)
if(status)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}:\n${error}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "(pthread_create|pthread_join|pthread_mutex_lock|thrd_create|_beginthread|CreateThread|_ZNSt6thread|__gthread)")
    string(STRIP "${line}" line)
    list(APPEND found "${line}")
  endif()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "${LIBRARY} refers to threads or locks:\n${text}")
endif()
message(STATUS "${LIBRARY} starts no thread and takes no lock")
