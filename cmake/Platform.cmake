# The system compares reals through rounding in 80-bit extended precision;
# a target without that long double format would round differently.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"no 80-bit long double\");
int main() { return 0; }
" EC3_HAS_X87_LONG_DOUBLE)
if(NOT EC3_HAS_X87_LONG_DOUBLE)
    message(FATAL_ERROR "This target's long double is not the 80-bit extended format; "
                        "Round_Decimals would give other results. Build on x86-64.")
endif()

# The compiler must be able to turn UTF-8 sources into CP850 bytes.
set(CMAKE_REQUIRED_FLAGS "-finput-charset=UTF-8 -fexec-charset=CP850")
check_cxx_source_compiles("int main() { return \"ä\"[0] == '\\\\x84' ? 0 : 1; }" EC3_HAS_CP850)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT EC3_HAS_CP850)
    message(FATAL_ERROR "The compiler cannot convert literals to CP850 (iconv missing?)")
endif()
