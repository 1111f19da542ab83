// Test helper: starts a program with a command line exactly as given, the way
// Windows starts a screen saver whose SCRNSAVE.EXE is a long path with blanks
// and no quotes. Wine's CreateProcess would put quotes around such a path
// before the child saw it, so the child is made through ntdll, which passes
// the command line untouched. The child gets no standard handles.
//
// Usage: raw_start PROGRAM COMMAND-LINE
//   PROGRAM       the image to run (a Windows path)
//   COMMAND-LINE  the child's whole command line, program name included
// Waits for the child and exits with its exit code; 100 when bad usage,
// 101 when the child could not be started.
#include <windows.h>
#include <winternl.h>

#include <cstdio>

// The ntdll calls that make a process from an image and its parameters,
// which the SDK headers leave out.
struct RawProcessInformation {
    ULONG Length;
    HANDLE Process;
    HANDLE Thread;
    CLIENT_ID ClientId;
    BYTE ImageInformation[128];  // more than the section image information takes
};

extern "C" {
NTSTATUS NTAPI RtlCreateProcessParameters(RTL_USER_PROCESS_PARAMETERS** parameters, UNICODE_STRING* imagePath,
                                          UNICODE_STRING* dllPath, UNICODE_STRING* currentDirectory,
                                          UNICODE_STRING* commandLine, void* environment,
                                          UNICODE_STRING* windowTitle, UNICODE_STRING* desktopInfo,
                                          UNICODE_STRING* shellInfo, UNICODE_STRING* runtimeData);
void NTAPI RtlDestroyProcessParameters(RTL_USER_PROCESS_PARAMETERS* parameters);
NTSTATUS NTAPI RtlCreateUserProcess(UNICODE_STRING* imagePath, ULONG attributes,
                                    RTL_USER_PROCESS_PARAMETERS* parameters, SECURITY_DESCRIPTOR* processSecurity,
                                    SECURITY_DESCRIPTOR* threadSecurity, HANDLE parent, BOOLEAN inheritHandles,
                                    HANDLE debugPort, HANDLE exceptionPort, RawProcessInformation* information);
}

namespace {

constexpr ULONG CaseInsensitiveObjectNames = 0x40;  // OBJ_CASE_INSENSITIVE

int Fail(const char* what, long status) {
    std::printf("raw_start: %s failed (0x%08lx)\n", what, static_cast<unsigned long>(status));
    return 101;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::printf("usage: raw_start PROGRAM COMMAND-LINE\n");
        return 100;
    }
    UNICODE_STRING dosImage, ntImage, commandLine;
    RtlInitUnicodeString(&dosImage, argv[1]);
    RtlInitUnicodeString(&commandLine, argv[2]);
    if (!RtlDosPathNameToNtPathName_U(argv[1], &ntImage, nullptr, nullptr)) return Fail("RtlDosPathNameToNtPathName_U", 0);

    RTL_USER_PROCESS_PARAMETERS* parameters = nullptr;
    NTSTATUS status = RtlCreateProcessParameters(&parameters, &dosImage, nullptr, nullptr, &commandLine, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    if (status < 0) return Fail("RtlCreateProcessParameters", status);

    RawProcessInformation child{};
    child.Length = sizeof child;
    status = RtlCreateUserProcess(&ntImage, CaseInsensitiveObjectNames, parameters, nullptr, nullptr, nullptr, FALSE,
                                  nullptr, nullptr, &child);
    RtlDestroyProcessParameters(parameters);
    RtlFreeUnicodeString(&ntImage);
    if (status < 0) return Fail("RtlCreateUserProcess", status);

    std::printf("started process %lu\n", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(child.ClientId.UniqueProcess)));
    std::fflush(stdout);
    ResumeThread(child.Thread);
    WaitForSingleObject(child.Process, INFINITE);
    DWORD exitCode = 101;
    GetExitCodeProcess(child.Process, &exitCode);
    CloseHandle(child.Thread);
    CloseHandle(child.Process);
    return static_cast<int>(exitCode);
}
