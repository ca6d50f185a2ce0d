#include "Juego/Vistas/GestorVisores.h"

#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "platform/Plataforma.h"

// The manager's forwarders to the active viewer and its developer toggles.

namespace {

ListaEscenarios* ListaMundo() { return g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr; }

Escenario* EscenarioMundo(int32_t i)
{
    ListaEscenarios* lista = ListaMundo();
    return lista && i >= 0 && i < lista->GetNumEscenarios() ? lista->GetEscenario(i) : nullptr;
}

}  // namespace

// ---- Forwarders ----

void GestorVisores::SetZoomActivo(float zoom)
{
    if (VisorActivo) VisorActivo->SetZoom(zoom);
}

void GestorVisores::ZoomPorFactorActivo(float factor)
{
    if (!VisorActivo) return;
    VisorActivo->SetZoom(VisorActivo->GetZoom() * factor);
    VisorActivo->SetCambiado(true);
}

void GestorVisores::ZoomEntreFactorActivo(float factor)
{
    if (!VisorActivo) return;
    VisorActivo->SetZoom(VisorActivo->GetZoom() / factor);
    VisorActivo->SetCambiado(true);
}

void GestorVisores::VistaAnteriorActivo()
{
    if (VisorActivo) VisorActivo->VistaAnterior();
}

void GestorVisores::VistaSiguienteActivo()
{
    if (VisorActivo) VisorActivo->VistaSiguiente();
}

void GestorVisores::VistaAnteriorSiPermitido()
{
    if (VisorActivo && VisorActivo->IsEscenarioGirable() && !VisorActivo->CamaraLibre) VisorActivo->VistaAnterior();
}

void GestorVisores::VistaSiguienteSiPermitido()
{
    if (VisorActivo && VisorActivo->IsEscenarioGirable() && !VisorActivo->CamaraLibre) VisorActivo->VistaSiguiente();
}

void GestorVisores::VistaExtraActivo()
{
    if (VisorActivo && VisorActivo->IsEscenarioGirable() && !VisorActivo->CamaraLibre) VisorActivo->VistaExtra();
}

void GestorVisores::EscenarioAnterior()
{
    ListaEscenarios* lista = ListaMundo();
    if (!VisorActivo || !lista || lista->GetNumEscenarios() <= 0 || !Env().IsTeclasCamaraPermitidas()) return;
    const int32_t actual = VisorActivo->GetNumEscenario();
    VisorActivo->SetEscenarioNumero(actual <= 0 ? lista->GetNumEscenarios() - 1 : actual - 1);
}

void GestorVisores::EscenarioSiguiente()
{
    ListaEscenarios* lista = ListaMundo();
    if (!VisorActivo || !lista || lista->GetNumEscenarios() <= 0 || !Env().IsTeclasCamaraPermitidas()) return;
    const int32_t actual = VisorActivo->GetNumEscenario();
    VisorActivo->SetEscenarioNumero(actual + 1 >= lista->GetNumEscenarios() ? 0 : actual + 1);
}

bool GestorVisores::IsVisibleActivo(const float punto[3]) const
{
    return VisorActivo && VisorActivo->IsPuntoVisible(punto);
}

void GestorVisores::GetPosicionVistaActiva(float punto[3], float direccion[3]) const
{
    if (VisorActivo) {
        VisorActivo->GetPosicionVista(punto, direccion);
        return;
    }
    punto[0] = punto[1] = punto[2] = 0.0f;
    direccion[0] = direccion[1] = direccion[2] = 0.0f;
}

void GestorVisores::DesplazaActivo(const float puntoPlano[2])
{
    if (VisorActivo) VisorActivo->DesplazaA(puntoPlano, 4.0f, 40.0f);
}

void GestorVisores::CentraActivo(const float punto[3])
{
    if (VisorActivo) VisorActivo->Centra(punto, 4.0f, 40.0f);
}

void GestorVisores::SigueBichoActivo(Bicho* bicho, bool bloquear)
{
    if (VisorActivo) VisorActivo->SigueBicho(bicho, bloquear, 4.0f, 40.0f);
}

void GestorVisores::DetieneActivo()
{
    if (VisorActivo) VisorActivo->DetieneMovimiento();
}

void GestorVisores::CambiaModificadores(int32_t teclas)
{
    if (VisorActivo) VisorActivo->CambiaModificadores(teclas);
}

Bicho* GestorVisores::BuscaBichoEnCursor() { return VisorActivo ? VisorActivo->BuscaBichoEnCursor() : nullptr; }

std::string GestorVisores::GetTextoPosicionRaton()
{
    if (!VisorActivo) return {};
    PuntoCursor p;
    VisorActivo->PicaEnPantalla(p, VisorActivo->RatonX, VisorActivo->RatonY);
    if (!p.IsValido() || !p.PoligonoSuelo) return {};
    ListaEscenarios* lista = g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    const Escenario* e = lista ? lista->GetEscenario(p.NumEscenario) : nullptr;
    char texto[320];
    std::snprintf(texto, sizeof texto, "( %d %d %d %s )", int32_t(p.PuntoMundo[0]), int32_t(p.PuntoMundo[1]),
                  int32_t(p.PuntoMundo[2]), e ? e->nombre.c_str() : "");
    return texto;
}

void GestorVisores::CopiaPosicionRaton()
{
    const std::string texto = GetTextoPosicionRaton();
    if (!texto.empty()) plataforma::CopiaAlPortapapeles(texto);
}

void GestorVisores::SituaActivo(const RegistroCreacionVisor& r)
{
    if (VisorActivo)
        VisorActivo->SetEscenario(r.escenario, r.punto, r.vista, r.inclinacion, r.giro, -1.0f, nullptr, false);
}

void GestorVisores::CentraEnBicho(Bicho* bicho)
{
    if (!VisorActivo || !bicho) return;
    float objetivo[3];
    MovimientoVisorPosicion::GetPosicionSeguida(*bicho, objetivo);
    if (bicho->GetEscenario() != VisorActivo->GetNumEscenario())
        VisorActivo->SetEscenario(bicho->GetEscenario(), objetivo, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    else if (!VisorActivo->IsPuntoVisible(objetivo))
        VisorActivo->CentraEnPunto(objetivo);
}

bool GestorVisores::IsEntidadVisible(const Bicho* bicho) const
{
    if (!bicho) return false;
    float objetivo[3];
    MovimientoVisorPosicion::GetPosicionSeguida(*bicho, objetivo);
    for (const V_Visor* v : Visores)
        if (v && v->GetNumEscenario() == bicho->GetEscenario() && v->IsPuntoVisible(objetivo)) return true;
    return false;
}

void GestorVisores::MuestraPosicion(const float punto[3], int32_t escenario)
{
    if (!VisorActivo) return;
    if (escenario == VisorActivo->GetNumEscenario())
        VisorActivo->CentraEnPunto(punto);
    else
        VisorActivo->SetEscenario(escenario, punto, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
}

void GestorVisores::MuestraPosicionCompleta(const float punto[3], int32_t escenario, float giro, float inclinacion)
{
    if (!VisorActivo) return;
    const Escenario* e = EscenarioMundo(escenario);
    VisorActivo->SetEscenario(escenario, punto, e ? e->GetVistaCercana(giro) : -1, inclinacion, giro, -1.0f, nullptr,
                              false);
}

void GestorVisores::MuestraPosicionDesde(const float punto[3], const float desde[3], int32_t escenario, float giro,
                                         float inclinacion, float zoom)
{
    if (VisorActivo) VisorActivo->SetEscenarioDesde(punto, desde, escenario, giro, inclinacion, zoom);
}

void GestorVisores::MuestraPosicionGirando(const float punto[3], const float desde[3], int32_t escenario, float giro,
                                           float inclinacionInicial, float inclinacionFinal, float zoom)
{
    if (VisorActivo)
        VisorActivo->SetEscenarioGirando(punto, desde, escenario, giro, inclinacionInicial, inclinacionFinal, zoom);
}

int32_t GestorVisores::GetVistaCamara(RegistroVistaVisor& salida) const
{
    return VisorActivo ? VisorActivo->GetVista(salida) : 0;
}

void GestorVisores::SetVistaCamara(const RegistroVistaVisor& registro)
{
    if (VisorActivo) VisorActivo->SetVistaRegistro(registro);
}

void GestorVisores::SetMiraDrama(int32_t tipo)
{
    if (VisorDrama) VisorDrama->SetMira(tipo);
}

// ---- Developer toggles ----

void GestorVisores::ConmutaLimites()
{
    if (VisorActivo) VisorActivo->Limitado = VisorActivo->Limitado ? 0 : 1;
}

void GestorVisores::ConmutaCamaraLibre()
{
    if (VisorActivo) VisorActivo->CamaraLibre = VisorActivo->CamaraLibre ? 0 : 1;
}

void GestorVisores::ConmutaPintaEscenario()
{
    if (VisorActivo) VisorActivo->PintaEscenario = VisorActivo->PintaEscenario ? 0 : 1;
}

void GestorVisores::ConmutaMarcaMalla1Activo()
{
    if (VisorActivo) VisorActivo->ConmutaMarcaMalla1();
}

void GestorVisores::ConmutaMarcaMalla2Activo()
{
    if (VisorActivo) VisorActivo->ConmutaMarcaMalla2();
}

void GestorVisores::ConmutaMarcaFondoActivo()
{
    if (VisorActivo) VisorActivo->ConmutaMarcaFondo();
}

void GestorVisores::ConmutaMarcoActivo()
{
    if (VisorActivo) VisorActivo->ConmutaOpcionRender(0x2);
}

void GestorVisores::ConmutaSinEscenarioActivo()
{
    if (VisorActivo) VisorActivo->ConmutaOpcionRender(0x4);
}

void GestorVisores::ConmutaMarcadorActivo(int32_t traza)
{
    if (VisorActivo) VisorActivo->ConmutaMarcador(traza);
    if (DramaActivo && VisorDrama) VisorDrama->ConmutaMarcador(traza);
}

void GestorVisores::ConmutaBitMarcadorActivo(int32_t bit)
{
    if (VisorActivo) VisorActivo->ConmutaBitMarcador(bit);
    if (DramaActivo && VisorDrama) VisorDrama->ConmutaBitMarcador(bit);
}
