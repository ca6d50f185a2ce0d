#include "Juego/Mision/EntornoConsolaMision.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mundo/CListaPropia.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TeclasPersonajes.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mision/EntornoInterfazMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/CLista.h"

EntornoConsolaMision::TrazaOrden EntornoConsolaMision::s_trazaOrdenes = nullptr;

SubInterfaz* EntornoConsolaMision::Panel()
{
    SupraInterfaz* s = mision.GetInterfaz();
    return s != nullptr ? s->GetSubInterfazActual() : nullptr;
}

Bicho* EntornoConsolaMision::GetBicho()
{
    SubInterfaz* p = Panel();
    return p != nullptr ? p->GetBicho() : nullptr;
}

void EntornoConsolaMision::EnviaOrden(Orden& orden)
{
    SubInterfaz* p = Panel();
    if (p == nullptr) return;
    if (s_trazaOrdenes != nullptr) s_trazaOrdenes(p->GetBicho(), orden);
    p->EnviaOrden(orden, 0);
}

const ListaItemsInterfaz* EntornoConsolaMision::GetListaItems()
{
    SubInterfaz* p = Panel();
    return p != nullptr ? p->GetListaItems() : nullptr;
}

LayoutInterfaz* EntornoConsolaMision::GetLayout()
{
    SupraInterfaz* s = mision.GetInterfaz();
    return s != nullptr ? s->GetLayout() : nullptr;
}

std::vector<int32_t> EntornoConsolaMision::GetIdentidadesPaneles()
{
    std::vector<int32_t> identidades;
    SupraInterfaz* s = mision.GetInterfaz();
    if (s == nullptr) return identidades;
    for (size_t i = 0; i < s->GetNumSubInterfaces(); ++i)
        if (SubInterfazMochila* p = s->GetSubInterfaz(i)) identidades.push_back(p->GetIdentidad());
    return identidades;
}

Bicho* EntornoConsolaMision::GetBichoIdentidad(int32_t identidad)
{
    SupraInterfaz* s = mision.GetInterfaz();
    SubInterfaz* p = s != nullptr ? s->BuscaSubInterfazPorIdentidad(identidad) : nullptr;
    return p != nullptr ? p->GetBicho() : nullptr;
}

int32_t EntornoConsolaMision::GetIdentidadActual()
{
    SubInterfaz* p = Panel();
    return p != nullptr ? p->GetIdentidad() : 0;
}

void EntornoConsolaMision::SeleccionaIdentidad(int32_t identidad)
{
    if (SupraInterfaz* s = mision.GetInterfaz()) s->SeleccionaPorIdentidad(identidad);
}

void EntornoConsolaMision::CentraEnBicho(Bicho* bicho) { interfaz.CentraVisorEnBicho(bicho, -1); }

int32_t EntornoConsolaMision::GetCaraIdentidad(int32_t identidad) { return GetElementoCaraPorIdentidad(identidad); }

void EntornoConsolaMision::AbreInventario(Bicho* bicho)
{
    if (SupraInterfaz* s = mision.GetInterfaz(); s != nullptr && bicho != nullptr) s->AbreInventario(bicho, nullptr);
}

void EntornoConsolaMision::AbreIntercambio(Bicho* bicho, Bicho* pareja)
{
    if (SupraInterfaz* s = mision.GetInterfaz(); s != nullptr && bicho != nullptr) s->AbreInventario(bicho, pareja);
}

uint32_t EntornoConsolaMision::GetPalabraTipo(Bicho* bicho, int32_t palabra)
{
    return bicho != nullptr && palabra >= 0 && palabra < 3 ? bicho->GetEstado(static_cast<PalabraEstadoBicho>(palabra))
                                                           : 0;
}

bool EntornoConsolaMision::GetPosicion(Bicho* bicho, PosMundo& pos, uint32_t& angulo)
{
    if (bicho == nullptr) return false;
    const Vector3D& p = bicho->GetPosicion();
    pos = PosMundo{p.x, p.y, p.z, bicho->GetPoligono()};
    angulo = bicho->GetAngulo();
    return true;
}

bool EntornoConsolaMision::IsEnVehiculo(Bicho* bicho)
{
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_ENHABITACULO;
}

// Any character with a motor takes the pad's movement orders: the motors keep no refusal of
// their own.
bool EntornoConsolaMision::AdmiteControlPad(Bicho* bicho) { return bicho != nullptr && bicho->GetMotor() != nullptr; }

float EntornoConsolaMision::DistanciaCuad(Bicho* a, Bicho* b) { return DistanciaCuadBichos(a, b); }

bool EntornoConsolaMision::IsAlAlcanceYVisible(Bicho* bicho, Bicho* otro, float distanciaCuad)
{
    return BichoAlAlcanceYVisible(bicho, otro, nullptr, distanciaCuad);
}

void EntornoConsolaMision::RecogeBichosCercanos(Bicho* bicho, float radio, uint32_t mascara2, uint32_t mascara3,
                                                std::vector<Bicho*>& fuera)
{
    if (g_Mundo == nullptr || bicho == nullptr) return;
    CLista<Bicho*> lista;
    g_Mundo->RecogeBichosCercanos(lista, bicho, radio, 0, mascara2, mascara3);
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) fuera.push_back(it.Actual());
    it.Termina();
}

namespace {

void CopiaContactos(CListaPropia<ContactoArea>& lista, std::vector<ContactoArea>& fuera)
{
    CIteradorLista<ContactoArea*> it;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza())
        if (const ContactoArea* c = it.Actual()) fuera.push_back(*c);
    it.Termina();
    lista.VaciaBorrando();
}

const DatosPuerta* Puerta(const Bicho* bicho)
{
    return bicho != nullptr && bicho->GetTipoCompor() == TIPO_COMPOR_PUERTA
               ? static_cast<const DatosPuerta*>(bicho->GetDatosTipo())
               : nullptr;
}

}  // namespace

void EntornoConsolaMision::RecogeAreas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera)
{
    if (g_Mundo == nullptr || bicho == nullptr) return;
    CListaPropia<ContactoArea> lista;
    const Vector3D& p = bicho->GetPosicion();
    g_Mundo->RecogeBichosEnArea(lista, PosMundo{p.x, p.y, p.z, bicho->GetPoligono()}, bicho->GetAngulo(), radio);
    CopiaContactos(lista, fuera);
}

void EntornoConsolaMision::RecogeFachadas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera)
{
    if (g_Mundo == nullptr || bicho == nullptr) return;
    CListaPropia<ContactoArea> lista;
    const Vector3D& p = bicho->GetPosicion();
    g_Mundo->RecogeFachadasEnArea(lista, PosMundo{p.x, p.y, p.z, bicho->GetPoligono()}, bicho->GetAngulo(), radio);
    CopiaContactos(lista, fuera);
}

bool EntornoConsolaMision::IsPuertaAbierta(Bicho* puerta)
{
    const DatosPuerta* d = Puerta(puerta);
    return d != nullptr && d->IsAbierta();
}

bool EntornoConsolaMision::PruebaAccionContextual(int32_t fila, Bicho* bicho, Bicho* objetivo,
                                                  const ContactoArea* fachada)
{
    if (bicho == nullptr) return false;
    const ParametrosPersonaje* datos = bicho->GetParametrosPersonaje();
    const int32_t estado = bicho->GetEstadoFisico();
    const bool enCable = estado == FST_PASANDO_CABLE, buceando = estado == FST_BUCEANDO;
    const bool invulnerable = mision.IsInvulnerable() || mision.IsInvulnerableProtas();
    const DatosPuerta* puerta = Puerta(objetivo);
    switch (fila) {
    case 0:
        return !buceando && objetivo != nullptr && objetivo->GetDatosTipo() != nullptr &&
               (invulnerable || (puerta != nullptr && !puerta->cerradaConLlave && !puerta->abribleConSoplete));
    case 1: return !enCable;
    case 2: return !enCable && objetivo != nullptr && GetSalidaVentanaPara(objetivo, bicho);
    case 3: {
        const Cable* cable = datos != nullptr ? datos->cableOPoste : nullptr;
        return enCable && cable != nullptr && objetivo != nullptr &&
               (objetivo == cable->ventanaInicio || objetivo == cable->ventanaFinal);
    }
    case 8: return buceando && puerta != nullptr && !puerta->cerradaConLlave && !puerta->abribleConSoplete;
    case 9: return !enCable && objetivo != nullptr && PuedePasarVentana(objetivo, bicho);
    case 10: return objetivo != nullptr && PuedeUsarPuerta(objetivo, bicho);
    case 11: return objetivo != nullptr && PuedeUsarEscala(objetivo, bicho);
    case 12: return objetivo != nullptr && PuedeUsarAccesoEscala(objetivo, bicho);
    case 13:
        return enCable && datos != nullptr && datos->cableOPoste != nullptr && objetivo != nullptr &&
               PuedeSeguirEnVentana(objetivo, datos->cableOPoste, bicho);
    case 14: return datos != nullptr && datos->IsCapacidad(30);
    case 16:
        return datos != nullptr && datos->IsCapacidad(30) && puerta != nullptr && puerta->cerradaConLlave &&
               puerta->forzable;
    case 19: return datos != nullptr && datos->IsCapacidad(20);
    case 20: return datos != nullptr && puerta != nullptr && puerta->abribleConSoplete;
    case 25: return enCable || (datos != nullptr && (datos->salidasVentana & 0x400u) != 0);
    // A facade the character may climb: it climbs walls (its climbing action publishes it).
    case 29: {
        const auto* d = fachada != nullptr ? static_cast<const DescripcionFachada*>(fachada->objeto) : nullptr;
        return d != nullptr && d->IsValida() && datos != nullptr && datos->IsCapacidad(AUTreparPared::CAPACIDAD_TREPAR);
    }
    default: return false;
    }
}

bool EntornoConsolaMision::HayVisor()
{
    return mision.GetVisores() != nullptr && mision.GetVisores()->GetVisorActivo() != nullptr;
}

uint32_t EntornoConsolaMision::GetAnguloGiroVisor()
{
    return HayVisor() ? mision.GetVisores()->GetVisorActivo()->GetAnguloGiro() : 0;
}

void EntornoConsolaMision::SigueBicho(Bicho* bicho) { interfaz.SigueBichoActivo(bicho); }

void EntornoConsolaMision::DetieneVisor() { interfaz.DetieneActivo(); }
