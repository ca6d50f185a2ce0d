#include "Main/Aplicacion/EntornoVisoresPrograma.h"

#include "Juego/Mision/Mision.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/LentesCursor.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "base/RegistroCaras.h"
#include "data/Configuracion.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

const AltaGrupoCara ALTA_CURSOR{"CaraEntornoVisor", "the cursor over a viewer and its drawing", "the application",
                                [] { return dynamic_cast<EntornoVisorPrograma*>(g_EntornoVisor) != nullptr; }};

}  // namespace

void EntornoGestorVisoresPrograma::GetTamanoPantalla(int32_t& ancho, int32_t& alto)
{
    ancho = 640;
    alto = 480;
    if (OpcionesAplicacion* opciones = app.GetServicios().opciones) opciones->GetModoPantalla(ancho, alto);
}

bool EntornoGestorVisoresPrograma::HayMision() { return g_Mision && g_Mision->IsCargada(); }

bool EntornoGestorVisoresPrograma::GetRaton(int32_t& x, int32_t& y)
{
    const CursorAplicacion& cursor = app.GetCursor();
    if (!cursor.IsRatonEnVentana()) return false;
    x = cursor.GetRatonX();
    y = cursor.GetRatonY();
    return true;
}

bool EntornoGestorVisoresPrograma::IsEntradaAceptada()
{
    return (app.GetServicios().raton && app.GetModoRaton() == RatonAplicacion::REPRODUCCION) ||
           plataforma::VentanaTieneFoco();
}

bool EntornoGestorVisoresPrograma::GetFormatoLibre(GERect& rect)
{
    int32_t valores[4] = {};
    if (g_Configuracion == nullptr || !g_Configuracion->GetEscritorioFormatoLibre(valores)) return false;
    rect = GERect{valores[0], valores[1], valores[2], valores[3]};
    return true;
}

bool EntornoGestorVisoresPrograma::IsMargenesLibres() { return g_Configuracion && g_Configuracion->margenesUnlock; }

bool EntornoGestorVisoresPrograma::IsDesplazamientoBorde() { return g_ParGlobal && g_ParGlobal->scrollEnMargenes; }

bool EntornoGestorVisoresPrograma::IsGrabandoOReproduciendo()
{
    return app.GetServicios().raton && app.GetModoRaton() != RatonAplicacion::VIVO;
}

void EntornoGestorVisoresPrograma::EscribeTraza(const char* linea)
{
    if (RatonAplicacion* raton = app.GetServicios().raton) raton->EscribeTraza(linea);
}

void EntornoVisorPrograma::PintaCursor(GELienzo& lienzo) { app.PintaCursor(lienzo); }

void EntornoVisorPrograma::PintaLenteDoble(GELienzo& lienzo, int32_t x, int32_t y)
{
    if (LentesCursor* lentes = app.GetCursor().GetLentes()) lentes->GetDoble().PintaDobleCentrado(lienzo, x, y);
}

int32_t EntornoVisorPrograma::GetCursor()
{
    return g_Mision && g_Mision->IsCargada() ? g_Mision->GetCursorAccion() : 0;
}
