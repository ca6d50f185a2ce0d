// Assertion boxes and the fatal-error box, and the hook that runs before an assertion box is
// shown (start-up installs one that switches the display to a window so the box can be seen).
#pragma once

using FuncionPreviaAviso = void (*)();

void SetFuncionPreviaAviso(FuncionPreviaAviso funcion);

// Show the assertion box (caption "Assert Error", buttons Abort, Retry, Ignore). Abort ends the
// process with exit code 3 after raising SIGABRT; Retry and Ignore return to the caller.
void MuestraAsercion(const char* texto);
void MuestraAsercionExpr(const char* expresion, const char* fichero, long linea);
void MuestraAsercionMsg(const char* expresion, const char* mensaje, const char* fichero, long linea);

// Shows an error box with an OK button after the pre-box hook, for a failure the program reports
// and survives; headless, the text goes to standard error.
void MuestraAvisoError(const char* texto, const char* titulo);

// Shows the fatal-error box (caption "FATAL ERROR", an OK button), then ends the process with
// exit code 3 after raising SIGABRT. The pre-box hook is not called for it.
[[noreturn]] void ErrorFatal(const char* texto);
