#include "Main/Arranque/PeticionesBucle.h"

#include <cstdio>

#include "Main/Arranque/CapturaPantalla.h"
#include "platform/Plataforma.h"

namespace {

bool s_salidaPedida = false;
bool s_capturaPedida = false;
bool s_saltaVolcado = false;
int32_t s_codigoSalida = 0;
EstadoGrabacionFotogramas s_grabacion;

}  // namespace

void PedirSalida() { s_salidaPedida = true; }
bool IsSalidaPedida() { return s_salidaPedida; }

void PonCodigoSalida(int32_t codigo) { s_codigoSalida = codigo; }
int32_t GetCodigoSalida() { return s_codigoSalida; }

void PideCaptura() { s_capturaPedida = true; }
bool IsCapturaPedida() { return s_capturaPedida; }
void OlvidaCaptura() { s_capturaPedida = false; }

void ActivaGrabacionFotogramas(bool activa, const char* prefijo)
{
    s_grabacion.activa = activa;
    std::snprintf(s_grabacion.prefijo, sizeof s_grabacion.prefijo, "%s", prefijo != nullptr ? prefijo : "");
    s_grabacion.fotograma = 0;
    // The first recording number whose frame 0 is not on disk; the search ends, since only
    // finitely many files exist. Searched where the frames will be written.
    for (int32_t n = 1;; ++n) {
        if (plataforma::Atributos(RutaFotogramaGrabado(s_grabacion.prefijo, n, 0)) == plataforma::ATR_NO_EXISTE) {
            s_grabacion.numero = n;
            break;
        }
    }
}

const EstadoGrabacionFotogramas& GetGrabacionFotogramas() { return s_grabacion; }
void CuentaFotogramaGrabado() { ++s_grabacion.fotograma; }

void SaltaSiguienteVolcado() { s_saltaVolcado = true; }
bool IsVolcadoSaltado() { return s_saltaVolcado; }
void OlvidaSaltoVolcado() { s_saltaVolcado = false; }

void ReiniciaPeticionesBucle()
{
    s_salidaPedida = false;
    s_capturaPedida = false;
    s_saltaVolcado = false;
    s_codigoSalida = 0;
    s_grabacion = EstadoGrabacionFotogramas{};
}
