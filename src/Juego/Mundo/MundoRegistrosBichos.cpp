// The world's forwarders to its ladder and door registries, the hook marks, the registered
// characters, the known kinds worked out from the squad's items, and the emptying of the scenes'
// contact grids.
#include <new>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CPoolMemoria.h"

namespace {

// The slots of the registered characters grow by this many when full.
constexpr size_t CRECIMIENTO_REGISTROS = 4;

// Interface word bits of what never gets a label of its kind.
constexpr uint32_t SIN_ROTULO = 0x1 | 0x10000 | 0x80000 | 0x100000 | 0x200000;

}  // namespace

// ---- Ladders and doors ---------------------------------------------------------------------------

bool Mundo::AnadeAccesoEscala(PoligonoMapa* poligono, Bicho* bicho)
{
    CaraIndiceAccesosEscala* indice = CaraDe(gestores.GetIndiceAccesosEscala());
    return cargado && poligono && bicho && indice && indice->Anade(poligono, bicho) != 0;
}

bool Mundo::QuitaAccesoEscala(PoligonoMapa* poligono, Bicho* bicho)
{
    CaraIndiceAccesosEscala* indice = CaraDe(gestores.GetIndiceAccesosEscala());
    return cargado && poligono && bicho && indice && indice->Quita(poligono, bicho) != 0;
}

CLista<Bicho*>* Mundo::BuscaAccesosEscala(PoligonoMapa* poligono)
{
    CaraIndiceAccesosEscala* indice = CaraDe(gestores.GetIndiceAccesosEscala());
    return cargado && poligono && indice ? indice->Busca(poligono) : nullptr;
}

bool Mundo::RegistraEscala(Bicho* bicho)
{
    CaraRegistroBichos* r = CaraDe(gestores.GetRegistroEscalas());
    return cargado && bicho && r && r->Anade(bicho);
}

bool Mundo::DesregistraEscala(Bicho* bicho)
{
    CaraRegistroBichos* r = CaraDe(gestores.GetRegistroEscalas());
    return cargado && bicho && r && r->Quita(bicho);
}

bool Mundo::RegistraPuerta(Bicho* bicho)
{
    CaraRegistroBichos* r = CaraDe(gestores.GetRegistroPuertas());
    return cargado && bicho && r && r->Anade(bicho);
}

bool Mundo::DesregistraPuerta(Bicho* bicho)
{
    CaraRegistroBichos* r = CaraDe(gestores.GetRegistroPuertas());
    return cargado && bicho && r && r->Quita(bicho);
}

// ---- Hooks ---------------------------------------------------------------------------------------

bool Mundo::OcupaGanchos(Bicho* gancho)
{
    TramoPoligono* tramos[2] = {};
    if (!gancho || !entidades || !entidades->GetTramosGancho(gancho, tramos) || !tramos[0] || !tramos[1]) return false;
    return tramos[0]->OcupaGancho(gancho) && tramos[1]->OcupaGancho(gancho);
}

bool Mundo::LiberaGanchos(Bicho* gancho)
{
    TramoPoligono* tramos[2] = {};
    if (!gancho || !entidades || !entidades->GetTramosGancho(gancho, tramos) || !tramos[0] || !tramos[1]) return false;
    const bool primero = tramos[0]->LiberaGancho();
    const bool segundo = tramos[1]->LiberaGancho();
    return primero && segundo;
}

// ---- Registered characters -----------------------------------------------------------------------

void Mundo::AnadeRegistro(Bicho* bicho)
{
    if (!bicho || !gestores.GetReservaRegistros()) return;
    size_t libre = nodosRegistro.size();
    for (size_t i = 0; i < nodosRegistro.size(); ++i) {
        if (nodosRegistro[i] && *nodosRegistro[i] == bicho) return;
        if (!nodosRegistro[i] && libre == nodosRegistro.size()) libre = i;
    }
    auto* nodo = static_cast<Bicho**>(gestores.GetReservaRegistros()->Pide());
    if (!nodo) return;
    *nodo = bicho;
    if (libre < nodosRegistro.size()) {
        nodosRegistro[libre] = nodo;
        return;
    }
    if (nodosRegistro.size() == nodosRegistro.capacity()) {
        const size_t capacidad = nodosRegistro.empty() ? size_t(gestores.GetReservaRegistros()->GetElementosPorBloque())
                                                       : nodosRegistro.size() + CRECIMIENTO_REGISTROS;
        nodosRegistro.reserve(capacidad);
    }
    nodosRegistro.push_back(nodo);
}

void Mundo::QuitaRegistro(Bicho* bicho)
{
    if (!bicho || !gestores.GetReservaRegistros()) return;
    for (Bicho**& nodo : nodosRegistro) {
        if (nodo && *nodo == bicho) {
            gestores.GetReservaRegistros()->Libera(nodo);
            nodo = nullptr;
            break;
        }
    }
}

Bicho* Mundo::GetRegistro(int32_t i) const
{
    if (i < 0 || i >= GetNumRegistros() || !nodosRegistro[size_t(i)]) return nullptr;
    return *nodosRegistro[size_t(i)];
}

// ---- Known kinds ---------------------------------------------------------------------------------

void Mundo::CalculaTiposBichoMarcados()
{
    for (uint8_t& marca : tiposBichoMarcados) marca = 0;
    if (!entidades) return;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&listas.GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        const int32_t tipo = entidades->GetTipo(b);
        if (tipo < 0 || tipo >= NUM_TIPOS_BICHO_MARCADOS || tiposBichoMarcados[tipo]) continue;
        const uint32_t palabra = entidades->GetPalabraTipo(b, 2);
        if (palabra == 0 || (palabra & SIN_ROTULO)) continue;
        const Bicho* portador = entidades->GetPortador(b);
        if (!portador) continue;
        const int32_t identidad = GetIdentidadBicho(portador);
        if (identidad >= ALIADO_COMANDO && identidad <= ALIADO_TARBEK) tiposBichoMarcados[tipo] = 1;
    }
    it.Termina();
}

// ---- Contact grids -------------------------------------------------------------------------------

void Mundo::VaciaRejillasColision()
{
    if (!gestores.GetGeometrias()) return;
    for (int32_t i = 0; i < gestores.GetGeometrias()->GetNumGeometrias(); ++i)
        if (GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i); g && g->rejillaColision)
            g->rejillaColision->Vacia();
}
