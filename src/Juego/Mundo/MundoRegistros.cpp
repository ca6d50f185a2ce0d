#include <cmath>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/CambioSectorPendiente.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr double RADIANES_A_BINARIO = 2147483648.0 * 0.31830987732601135;
constexpr float DISTANCIA_CERCA2 = 4900.0f;  // 70 units, squared

uint32_t RumboHacia(const PosMundo& desde, const float hacia[3])
{
    const double a = std::atan2(double(hacia[1] - desde.y), double(hacia[0] - desde.x)) * RADIANES_A_BINARIO;
    return uint32_t(int64_t(a));
}

// The angle between two headings, folded into 0..0x7FFFFFFF.
uint32_t Diferencia(uint32_t a, uint32_t b)
{
    const uint32_t d = a - b;
    if (d == 0x80000000u) return 0x7FFFFFFFu;
    return d > 0x80000000u ? uint32_t(0u - d) : d;
}

bool EnDireccion(const PosMundo& punto, uint32_t angulo, const float pos[3])
{
    const float dx = pos[0] - punto.x, dy = pos[1] - punto.y;
    const uint32_t d = Diferencia(RumboHacia(punto, pos), angulo);
    return dx * dx + dy * dy > DISTANCIA_CERCA2 ? d < 0x20000000u : d < 0x40000000u;
}

}  // namespace

// ---- Per-scenario bicho lists ------------------------------------------------------------------

bool Mundo::AnadeBichoEscenario(Bicho* bicho)
{
    if (!cargado || !bicho || !entidades || !bichosPorEscenario) return false;
    const int32_t e = entidades->GetEscenario(bicho);
    if (e < 0 || e >= numEscenarios) return false;
    return bichosPorEscenario[e].Anade(bicho);
}

bool Mundo::QuitaBichoEscenario(Bicho* bicho)
{
    if (!cargado || !bicho || !entidades || !bichosPorEscenario) return false;
    const int32_t e = entidades->GetEscenario(bicho);
    if (e < 0 || e >= numEscenarios) return false;
    NodoAnillo* n = bichosPorEscenario[e].BuscaValor(bicho);
    if (!n) return false;
    bichosPorEscenario[e].QuitaNodo(n);
    return true;
}

Bicho* Mundo::GetBichoSobrePoligono(const PoligonoMapa* poligono)
{
    if (!cargado || !poligono || !entidades || !bichosPorEscenario) return nullptr;
    const int32_t e = GetEscenarioDePoligono(poligono);
    if (e < 0 || e >= numEscenarios) return nullptr;
    CIteradorLista<Bicho*> it;
    Bicho* encontrado = nullptr;
    for (it.Inicia(&bichosPorEscenario[e], true); !it.IsFinal() && !encontrado; it.Avanza())
        if (entidades->GetPoligono(it.Actual()) == poligono) encontrado = it.Actual();
    it.Termina();
    return encontrado;
}

// ---- Pending sector changes --------------------------------------------------------------------

void Mundo::AnadeCambioSector(PoligonoMapa* poligono, void* datos, uint32_t flagsPon, uint32_t flagsQuita)
{
    auto* c = new CambioSectorPendiente{poligono, datos, flagsPon, flagsQuita};
    if (!objetosEscena.GetCambiosSectorPendientes().AnadePropio(c)) delete c;
}

void* Mundo::BuscaCambioSector(const PoligonoMapa* poligono)
{
    for (NodoAnillo* n = objetosEscena.GetCambiosSectorPendientes().GetPrimero();
         n != objetosEscena.GetCambiosSectorPendientes().GetCabeza(); n = n->siguiente) {
        const CambioSectorPendiente* c = objetosEscena.GetCambiosSectorPendientes().Valor(n);
        if (c->poligono == poligono && c->datos) return c->datos;
    }
    return nullptr;
}

void Mundo::AplicaCambiosSector()
{
    CaraCambiosSectores* cambios = CaraDe(gestores.GetCambiosSectores());
    while (objetosEscena.GetCambiosSectorPendientes().GetPrimero() !=
           objetosEscena.GetCambiosSectorPendientes().GetCabeza()) {
        NodoAnillo* n = objetosEscena.GetCambiosSectorPendientes().GetPrimero();
        const CambioSectorPendiente* c = objetosEscena.GetCambiosSectorPendientes().Valor(n);
        if (cambios) {
            cambios->QuitaFlagsSector(c->poligono, c->flagsQuita);
            cambios->PonFlagsSector(c->poligono, c->flagsPon);
        }
        objetosEscena.GetCambiosSectorPendientes().BorraNodo(n);
    }
}

// ---- Special volumes ---------------------------------------------------------------------------

void Mundo::AnadeVolumenEspecial(VolumenEspecial* volumen)
{
    if (volumen) objetosEscena.GetVolumenesEspeciales().Anade(volumen);
}

void Mundo::QuitaVolumenEspecial(VolumenEspecial* volumen)
{
    if (NodoAnillo* n = objetosEscena.GetVolumenesEspeciales().BuscaValor(volumen))
        objetosEscena.GetVolumenesEspeciales().QuitaNodo(n);
}

// ---- Known bicho kinds -------------------------------------------------------------------------

void Mundo::MarcaTipoBicho(int32_t tipo)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_BICHO_MARCADOS || tiposBichoMarcados[tipo]) return;
    tiposBichoMarcados[tipo] = 1;
    if (servicios) servicios->GrabaPerfiles();
}

void Mundo::PonTipoBichoMarcado(int32_t tipo)
{
    if (tipo >= 0 && tipo < NUM_TIPOS_BICHO_MARCADOS) tiposBichoMarcados[tipo] = 1;
}

bool Mundo::IsTipoBichoMarcado(int32_t tipo) const
{
    return tipo >= 0 && tipo < NUM_TIPOS_BICHO_MARCADOS && tiposBichoMarcados[tipo] != 0;
}

// ---- Side and animation lists ------------------------------------------------------------------

bool Mundo::AnadeAliado(Bicho* bicho) { return bicho && listas.GetListaAliados().AnadeSiFalta(bicho) == 0; }
bool Mundo::QuitaAliado(Bicho* bicho) { return bicho && listas.GetListaAliados().QuitaDiferido(bicho) == 0; }
bool Mundo::AnadeEnemigo(Bicho* bicho) { return bicho && listas.GetListaEnemigos().AnadeSiFalta(bicho) == 0; }
bool Mundo::QuitaEnemigo(Bicho* bicho) { return bicho && listas.GetListaEnemigos().QuitaDiferido(bicho) == 0; }
bool Mundo::AnadeAnimado(Bicho* bicho) { return bicho && listas.GetListaAnimados().AnadeSiFalta(bicho) == 0; }
bool Mundo::QuitaAnimado(Bicho* bicho) { return bicho && listas.GetListaAnimados().QuitaDiferido(bicho) == 0; }

// ---- Spatial queries ---------------------------------------------------------------------------

void Mundo::RecogeBichosEnDireccion(CLista<Bicho*>& bichosFuera, CLista<Dummy*>& dummiesFuera, const PosMundo& punto,
                                    uint32_t angulo, uint32_t mascara)
{
    if (!entidades) return;
    const int32_t escenario = GetEscenarioDePoligono(punto.poligono);
    if (escenario < 0) return;
    for (ListaDiferida<Bicho*>* lista : {&listas.GetListaSelp(), &listas.GetListaSele()}) {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&lista->GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* b = it.Actual();
            if (entidades->GetEscenario(b) != escenario || (entidades->GetPalabraTipo(b, 0) & mascara) == 0) continue;
            float pos[3];
            entidades->GetPosicion(b, pos);
            if (EnDireccion(punto, angulo, pos)) bichosFuera.Anade(b);
            Dummy* d = entidades->GetDummy(b);
            if (!d || (entidades->GetFlags(d) & 1) == 0) continue;
            if (GetEscenarioDePoligono(entidades->GetPoligonoDummy(d)) != escenario) continue;
            entidades->GetPosicionDummy(d, pos);
            if (EnDireccion(punto, angulo, pos)) dummiesFuera.Anade(d);
        }
        it.Termina();
    }
}
