#include "Main/Arranque/Avisos.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Plataforma.h"

namespace {

FuncionPreviaAviso s_funcionPrevia = nullptr;

// Style words of the two boxes: error icon, task-modal, brought to the foreground; the assertion
// box has Abort, Retry and Ignore.
constexpr uint32_t kEstiloAsercion = 0x12012;
constexpr uint32_t kEstiloFatal = 0x12010;
constexpr int32_t kIdAbortar = 3, kIdReintentar = 4, kIdIgnorar = 5;
constexpr int kCodigoSalidaAborto = 3;

[[noreturn]] void Aborta()
{
    std::raise(SIGABRT);
    // Reached only when SIGABRT is caught or ignored: end at once, without exit handlers.
    std::_Exit(kCodigoSalidaAborto);
}

}  // namespace

void SetFuncionPreviaAviso(FuncionPreviaAviso funcion) { s_funcionPrevia = funcion; }

void MuestraAvisoError(const char* texto, const char* titulo)
{
    if (s_funcionPrevia != nullptr) s_funcionPrevia();
    plataforma::MuestraMensaje(texto != nullptr ? texto : "", titulo, plataforma::MB_OK | plataforma::MB_ICONERROR);
}

void MuestraAsercion(const char* texto)
{
    if (texto == nullptr) texto = "";
    if (s_funcionPrevia != nullptr) s_funcionPrevia();
    const int32_t respuesta = plataforma::MuestraMensaje(texto, "Assert Error", kEstiloAsercion);
    switch (respuesta) {
    case kIdIgnorar: return;
    case kIdReintentar:
        // Retry would break into a debugger. A bare trap with no debugger attached would end the
        // program with no orderly stop, so the text goes to the debugger's output instead and
        // the program goes on; a developer sets a breakpoint here.
        plataforma::SalidaDepuracion(texto);
        return;
    case kIdAbortar:
    default: Aborta();
    }
}

void MuestraAsercionExpr(const char* expresion, const char* fichero, long linea)
{
    char texto[500];
    std::snprintf(texto, sizeof texto, "Expr: %s\nFile: %s\nLine: %ld", expresion ? expresion : "",
                  fichero ? fichero : "", linea);
    MuestraAsercion(texto);
}

void MuestraAsercionMsg(const char* expresion, const char* mensaje, const char* fichero, long linea)
{
    char texto[500];
    std::snprintf(texto, sizeof texto, "Msg: %s\nExpr: %s\nFile: %s\nLine: %ld", mensaje ? mensaje : "",
                  expresion ? expresion : "", fichero ? fichero : "", linea);
    MuestraAsercion(texto);
}

void ErrorFatal(const char* texto)
{
    plataforma::MuestraMensaje(texto ? texto : "", "FATAL ERROR", kEstiloFatal);
    Aborta();
}
