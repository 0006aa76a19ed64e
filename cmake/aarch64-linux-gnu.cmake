# Builds for 64-bit Arm Linux with Debian's cross compiler, against the Arm libraries that tools/arm-root unpacks
# into ORBFALL_ARM_ROOT. The programs run under qemu-user, which takes that folder for the root of an Arm machine:
# it is where their loader, their libraries and the files that those libraries open are found.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(ORBFALL_ARM_ROOT "" CACHE PATH "The folder into which tools/arm-root unpacked the Arm libraries")
if(NOT IS_DIRECTORY "${ORBFALL_ARM_ROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "ORBFALL_ARM_ROOT (${ORBFALL_ARM_ROOT}) holds no Arm libraries: run tools/arm-root")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORBFALL_ARM_ROOT)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${ORBFALL_ARM_ROOT})

# Libraries, headers and CMake packages come from the Arm folder; programs run at build time from the machine.
set(CMAKE_FIND_ROOT_PATH ${ORBFALL_ARM_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ORBFALL_ARM_ROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${ORBFALL_ARM_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ORBFALL_ARM_ROOT}/usr/share/pkgconfig)

# pkg-config leaves out the folders that are standard on a machine, which here are inside the Arm folder. They
# come after the compiler's own, which has the C and C++ libraries that the programs are built against.
set(CMAKE_CXX_FLAGS_INIT
    "-idirafter ${ORBFALL_ARM_ROOT}/usr/include/aarch64-linux-gnu -idirafter ${ORBFALL_ARM_ROOT}/usr/include")


# The programs, built into bin, find the Arm libraries from there, whichever folder qemu is given for the root:
# this one, or the cross compiler's, whose loader would otherwise look for them on this machine. The Arm folder's
# own library folders count as standard ones, so that CMake adds no whole paths of this machine beside these.
set(ORBFALL_ARM_LIBRARIES ${ORBFALL_ARM_ROOT}/usr/lib/aarch64-linux-gnu ${ORBFALL_ARM_ROOT}/lib/aarch64-linux-gnu)
list(APPEND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES ${ORBFALL_ARM_LIBRARIES})
foreach(folder ${ORBFALL_ARM_LIBRARIES})
    file(RELATIVE_PATH folder ${CMAKE_BINARY_DIR}/bin ${folder})
    list(APPEND CMAKE_BUILD_RPATH "\$ORIGIN/${folder}")
endforeach()
