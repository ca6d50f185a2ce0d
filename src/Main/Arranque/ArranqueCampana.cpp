#include "Main/Arranque/ArranqueCampana.h"

#include <new>
#include <string>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/Input/GestorRaton.h"
#include "data/Dificultad.h"
#include "data/SesionJugador.h"

namespace {

// The load screen's way to the display, the message pump and the application.
class ServiciosPantallaCargaPrograma : public ServiciosPantallaCarga {
public:
    bool EmpiezaFotograma(GELienzo& lienzo) override
    {
        if (g_VentanaPrincipal == nullptr) return false;
        GEDispositivoGrafico& dispositivo = g_VentanaPrincipal->GetDispositivo();
        if (dispositivo.GetModo().bits == 0) return false;
        lienzo.InicializaSuperficie(&dispositivo.GetBackBuffer());
        if (dispositivo.BloqueaPantalla(vista) != 0) vista = nullptr;
        return true;
    }

    void MuestraFotograma() override
    {
        if (g_VentanaPrincipal == nullptr) return;
        GEDispositivoGrafico& dispositivo = g_VentanaPrincipal->GetDispositivo();
        dispositivo.DesbloqueaPantalla(vista);
        dispositivo.Vuelca(0);
    }

    void BombeaMensajes() override { ::BombeaMensajes(); }

    bool IsMidiendo() override
    {
        if (g_GestorAplicacion == nullptr) return false;
        const int32_t estado = g_GestorAplicacion->GetRitmo().estadoPrueba;
        return estado == GestorAplicacion::PRUEBA_EN_CURSO || estado == GestorAplicacion::PRUEBA_TERMINADA;
    }

    bool IsReproduccionSinPintar() override
    {
        return g_GestorRaton != nullptr && g_GestorRaton->GetModo() == GestorRaton::MODO_REPRODUCCION &&
               g_GestorAplicacion != nullptr && !g_GestorAplicacion->IsPintar();
    }

    // A refresh request, not a restart: a restart's own load would otherwise ask for the next
    // restart, for ever.
    void AvisaCargaRed() override
    {
        RedPrograma* red = GetRedPrograma();
        if (red != nullptr && red->IsPartidaRed()) red->GetPartida().EnviaRefrescar();
    }

    GEFuente* GetFuente() override { return Fuente14; }

private:
    GEVistaSuperficie* vista = nullptr;
};

ServiciosPantallaCargaPrograma s_serviciosPantallaCarga;
PerfilesSesion s_perfilesSesion;

}  // namespace

int32_t CreaPantallaCarga(int32_t estado)
{
    if (estado != 0) return estado;
    ServiciosGlobales::Publica<PantallaCarga>(new (std::nothrow) PantallaCarga);
    if (g_PantallaCarga == nullptr) return 1;
    g_PantallaCarga->PonServicios(&s_serviciosPantallaCarga);
    return g_PantallaCarga->Inicializa();
}

int32_t CreaPerfiles(int32_t estado)
{
    ServiciosGlobales::Publica<Perfiles>(new (std::nothrow) Perfiles);
    if (g_Perfiles == nullptr) return 1;
    if (estado == 0 && g_Perfiles->Inicializa() != 0) return 1;
    return estado;
}

void ConectaCampanaSesion(SesionJugador& sesion) { sesion.PonCampana(&s_perfilesSesion); }

void LeeMisionesExtra(int32_t estado)
{
    constexpr size_t kMaximoFichero = 255;
    std::string fichero;
    if (estado != 0 || !PalabraUnica(g_OpcionesLinea, "Em", fichero, kMaximoFichero)) return;
    ListaMisiones* lista =
        g_GestorAplicacion != nullptr ? g_GestorAplicacion->GetCampana().GetListaMisiones() : nullptr;
    if (lista != nullptr) lista->LeeFichero(fichero.c_str());
}

void BorraPerfiles()
{
    if (g_Perfiles != nullptr) g_Perfiles->Libera();
    delete g_Perfiles;
    ServiciosGlobales::Publica<Perfiles>(nullptr);
}

void BorraPantallaCarga()
{
    if (g_PantallaCarga != nullptr) g_PantallaCarga->Libera();
    delete g_PantallaCarga;
    ServiciosGlobales::Publica<PantallaCarga>(nullptr);
}
