# The protection Debian gives every program it builds, here in every build a
# player makes, since the program reads a settings file that anyone may hand
# it. The sanitizer and fuzz builds are left as their tools want them: the
# fortified functions would hide memory errors from AddressSanitizer.
if(TUMBLEKAST_SANITIZE OR TUMBLEKAST_SANITIZE_THREADS OR TUMBLEKAST_FUZZ)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

add_compile_options(-fstack-protector-strong)
# The fortified functions need the optimiser to know the sizes of buffers.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
check_cxx_compiler_flag(-fstack-clash-protection HAVE_STACK_CLASH_PROTECTION)
if(HAVE_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
endif()
# Control-flow protection exists for x86 only; other processors go without.
check_cxx_compiler_flag(-fcf-protection HAVE_CF_PROTECTION)
if(HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
    # The linker marks a program as protected only when every object in it
    # is marked, and the C library's startup files on Debian 12 are not,
    # though all of our own code is compiled for it.
    check_linker_flag(CXX LINKER:-z,ibt,-z,shstk HAVE_CET_MARKING)
    if(HAVE_CET_MARKING)
        add_link_options(LINKER:-z,ibt,-z,shstk)
    endif()
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
# Full RELRO: every relocation is resolved at start and then made read-only.
add_link_options(LINKER:-z,relro,-z,now)
