#include "Main/Aplicacion/FuentesPrograma.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "data/ConfigFuentes.h"
#include "platform/Plataforma.h"

#include <string>

namespace {
constexpr uint32_t kMedidaPequena = 16;
}

bool FuentesPrograma::IsIdiomaOriental() { return g_ConfigFuentes != nullptr && g_ConfigFuentes->idiomaOriental != 0; }

// A font file that is missing or refused still gives a font that draws nothing; the log says which
// and why, since the screen only shows the missing text.
GEFuente* FuentesPrograma::Carga(const char* fichero, bool pequena)
{
    int32_t resultado = GEFuente::CARGA_CORRECTA;
    std::unique_ptr<GEFuente> fuente = GEFuente::Crea(fichero, &resultado);
    if (!fuente) return nullptr;
    if (resultado != GEFuente::CARGA_CORRECTA)
        plataforma::SalidaDepuracion((std::string("fonts: ") + fichero +
                                      (resultado == GEFuente::CARGA_SIN_FICHERO ? ": missing" : ": malformed") +
                                      "; its text is not drawn\n")
                                         .c_str());
    if (pequena) {
        fuente->altoLinea = kMedidaPequena;
        fuente->offsetVerticalComun = static_cast<int32_t>(kMedidaPequena);
    }
    return fuente.release();
}

void FuentesPrograma::Libera(GEFuente* fuente) { delete fuente; }
