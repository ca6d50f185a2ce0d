// Message boxes and the developer's text output.
#include <cstdio>
#include <string>

#include "platform/Backend.h"

namespace plataforma {

int32_t RespuestaSegura(uint32_t estilo)
{
    switch (estilo & 0xF) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;  // the box's default button
    default: return IDOK;
    }
}

bool RespuestaValida(uint32_t estilo, int32_t r)
{
    switch (estilo & 0xF) {
    case MB_OKCANCEL: return r == IDOK || r == IDCANCEL;
    case MB_RETRYCANCEL: return r == IDRETRY || r == IDCANCEL;
    case MB_YESNO: return r == IDYES || r == IDNO;
    case MB_ABORTRETRYIGNORE: return r == IDABORT || r == IDRETRY || r == IDIGNORE;
    default: return r == IDOK;
    }
}

int32_t MuestraMensaje(const char* texto, const char* titulo, uint32_t estilo)
{
    if (texto == nullptr) texto = "";
    if (titulo == nullptr) titulo = "";
    Backend* backend = BackendActivo();
    int32_t respuesta = 0;
    if (backend != nullptr && !backend->IsHeadless() && backend->MuestraMensaje(texto, titulo, estilo, respuesta))
        return respuesta;
    // Nobody to ask: say it on standard error and answer at once.
    SalidaDepuracion((std::string(titulo) + ": " + texto + "\n").c_str());
    const int32_t pedida = (backend == nullptr || backend->IsHeadless()) ? RespuestaHeadlessPendiente() : 0;
    return RespuestaValida(estilo, pedida) ? pedida : RespuestaSegura(estilo);
}

void SalidaDepuracion(const char* texto)
{
    if (texto == nullptr) return;
    std::fputs(texto, stderr);
    std::fflush(stderr);
}

}  // namespace plataforma
