#include "Juego/Mundo/ListaTransfers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "data/NodoDatos.h"

namespace {

constexpr double GRADOS_A_BINARIO = 11930464.711111112;  // 2^32 / 360
constexpr double BINARIO_A_GRADOS = 360.0 / 4294967296.0;
constexpr int32_t TAM_ESCENARIO = 64;

// A scenario given by index (a text of at most two characters) or by name; -1 when unknown.
int32_t LeeEscenario(const NodoDatos* entrada, const char* tag, const Mundo& mundo, bool& presente)
{
    char texto[TAM_ESCENARIO] = {};
    int32_t ausente = 0;
    entrada->GetCadenaFlag(tag, texto, sizeof texto, &ausente, "");
    presente = ausente == 0;
    if (!presente) return -1;
    if (std::strlen(texto) <= 2) return int32_t(std::strtol(texto, nullptr, 10));
    return mundo.GetNumEscenario(texto);
}

PoligonoMapa* PoligonoEn(const GeometriaEscenario* g, const float p[3])
{
    if (PoligonoMapa* bajo = g->GetPoligonoBajoPunto(p[0], p[1], p[2])) return bajo;
    return g->GetPoligonoEnPunto(p[0], p[1]);
}

}  // namespace

uint32_t GradosAAnguloBinario(double grados)
{
    const double v = std::trunc(grados * GRADOS_A_BINARIO);
    if (!std::isfinite(v)) return 0;
    double resto = std::fmod(v, 4294967296.0);
    if (resto < 0) resto += 4294967296.0;
    return uint32_t(resto);
}

Transfer* ListaTransfers::LeeTransfer(const NodoDatos* entrada, Mundo& mundo)
{
    bool presente = false;
    const int32_t origen = LeeEscenario(entrada, "ESC", mundo, presente);
    const GeometriaEscenario* g = presente ? mundo.GetGeometriaEscenario(origen) : nullptr;
    if (!g) return nullptr;
    float pos[3];
    entrada->GetVector3("POS", pos, 0.0f, 0.0f, 0.0f);
    PoligonoMapa* poligonoOrigen = PoligonoEn(g, pos);
    if (!poligonoOrigen) return nullptr;
    const int32_t destino = LeeEscenario(entrada, "ESCDEST", mundo, presente);
    const GeometriaEscenario* gd = mundo.GetGeometriaEscenario(destino);
    if (!gd) return nullptr;
    auto* t = new Transfer;
    t->poligonoOrigen = poligonoOrigen;
    t->escenarioDestino = destino;
    entrada->GetVector3("POSDEST", t->posicionDestino, 0.0f, 0.0f, 0.0f);
    t->poligonoDestino = PoligonoEn(gd, t->posicionDestino);
    t->anguloDestino = GradosAAnguloBinario(entrada->GetFloat("ANGDEST", 0.0f));
    const float origenPorDefecto = float(double(t->anguloDestino) * BINARIO_A_GRADOS);
    t->anguloOrigen = GradosAAnguloBinario(entrada->GetFloat("ANGORIG", origenPorDefecto));
    if (!t->poligonoDestino) {
        delete t;
        return nullptr;
    }
    if (entrada->GetBool("AUTOTRANSFER_PEATONES", true)) t->automatico |= AUTOTRANSFER_PEATONES;
    if (entrada->GetBool("AUTOTRANSFER_VEHICULOS", false)) t->automatico |= AUTOTRANSFER_VEHICULOS;
    return t;
}

int32_t ListaTransfers::Lee(const NodoDatos* nodo, Mundo& mundo, CaraCambiosSectores* cambios)
{
    cargada = 1;
    if (!nodo) return 0;
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* entrada = nodo->GetHijoIndice(i);
        Transfer* t = entrada ? LeeTransfer(entrada, mundo) : nullptr;
        if (!t) continue;
        if (!lista.Anade(t)) {
            delete t;
            continue;
        }
        if (!cambios) continue;
        if (t->automatico & AUTOTRANSFER_PEATONES)
            cambios->PonFlagsSector(t->poligonoOrigen, POLIGONO_AUTOTRANSFER_PEATONES);
        if (t->automatico & AUTOTRANSFER_VEHICULOS)
            cambios->PonFlagsSector(t->poligonoOrigen, POLIGONO_AUTOTRANSFER_VEHICULOS);
    }
    return 0;
}

Transfer* ListaTransfers::BuscaTransfer(const PoligonoMapa* poligono)
{
    if (!poligono) return nullptr;
    CIteradorLista<Transfer*> it;
    Transfer* encontrado = nullptr;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) {
        if (it.Actual()->poligonoOrigen == poligono) {
            encontrado = it.Actual();
            break;
        }
    }
    it.Termina();
    return encontrado;
}

void ListaTransfers::Libera()
{
    lista.VaciaLiberando();
    cargada = 0;
}
