// The path tool's save record, with the records of the search results and Caminos it owns.
#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Navegacion/Buscador.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr char ETIQUETA[4] = {'P', 'A', 'T', 'H'};
// The bytes of one step in a record, and of one Camino leg (the step, its edge, sub-segment and
// waypoint): counts read back are checked against what the stream still holds.
constexpr uint64_t TAM_PASO = 4 + 8 + 4 + 4 + 1 + 4 + 12;
constexpr uint64_t TAM_ETAPA = TAM_PASO + 12 + 4 + 12;

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

int32_t GrabaCargaPuntos(int32_t d, float* p, FlujoGrabaCarga* f) { return Valores(d, f, &p[0], &p[1], &p[2]); }

int32_t GrabaCargaPaso(int32_t d, LocalizacionMapa* l, FlujoGrabaCarga* f)
{
    return (Valores(d, f, &l->tipo) || GrabaCargaPunteroPoligono(d, &l->poligono, f) ||
            Valores(d, f, &l->indicePaso, &l->indiceTramoSalida, &l->cambiaPostura, &l->tipoPostura) ||
            GrabaCargaVector(d, &l->puntoPostura, f))
               ? 1
               : 0;
}

// Whether `n` records of `tam` bytes can still be read.
bool CabeEnFlujo(FlujoGrabaCarga* f, int32_t n, uint64_t tam)
{
    return n >= 0 && static_cast<uint64_t>(n) * tam <= f->GetRestantes();
}

int32_t GrabaCargaResultado(int32_t d, ResultadoRuta* r, FlujoGrabaCarga* f)
{
    uint8_t configurado = 1;
    if (Valores(d, f, &configurado)) return 1;
    if (!configurado) {
        if (!d) r->Reinicia();
        return 0;
    }
    int32_t n = r->GetNumPasos();
    uint32_t presentes = r->GetPasos() != nullptr ? 1u : 0u;
    PoligonoMapa *inicio = r->poligonoInicio, *fin = r->poligonoDestino;
    Bicho* bicho = r->bicho;
    float coste = r->coste;
    if (GrabaCargaPunteroPoligono(d, &inicio, f) || GrabaCargaPunteroPoligono(d, &fin, f) ||
        GrabaCargaNombreBichoFijo(d, &bicho, f) || Valores(d, f, &coste, &n, &presentes))
        return 1;
    if (!d) {
        if (presentes && !CabeEnFlujo(f, n, TAM_PASO)) return 1;
        if (presentes ? r->Reserva(n) : r->Reinicia()) return 1;
        r->poligonoInicio = inicio;
        r->poligonoDestino = fin;
        r->bicho = bicho;
        r->coste = coste;
    }
    if (presentes)
        for (int32_t i = 0; i < n; ++i) {
            if (!d) r->GetPasos()[i].Inicializa();
            if (GrabaCargaPaso(d, &r->GetPasos()[i], f)) return 1;
            if (!d) r->GetPasos()[i].numeroPaso = i;
        }
    return (GrabaCargaPuntos(d, r->inicioDirecto, f) || GrabaCargaPuntos(d, r->finDirecto, f) ||
            Valores(d, f, &r->directa, &r->otro))
               ? 1
               : 0;
}

int32_t GrabaCargaCamino(int32_t d, Camino* c, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &c->configurado)) return 1;
    if (!c->configurado) return 0;
    int32_t n = c->GetNumEtapas();
    uint32_t presentes = n > 0 ? 1u : 0u;
    EtapaCamino cero = c->etapa0;
    Vector3D origen = c->origen, destino = c->destino;
    PoligonoMapa* poligono = c->poligonoDestino;
    if (GrabaCargaPaso(d, &cero, f) || GrabaCargaVector(d, &origen, f) || GrabaCargaVector(d, &destino, f) ||
        GrabaCargaPunteroPoligono(d, &poligono, f) || Valores(d, f, &n, &presentes))
        return 1;
    if (!d) {
        if (presentes && !CabeEnFlujo(f, n, TAM_ETAPA)) return 1;
        if (c->CreaEtapas(presentes ? n + 1 : 1)) return 1;
        c->configurado = 1;
        c->etapa0 = cero;
        c->origen = origen;
        c->destino = destino;
        c->poligonoDestino = poligono;
    }
    if (presentes)
        for (int32_t i = 1; i <= n; ++i) {
            EtapaCamino* e = c->GetEtapa(i);
            if (GrabaCargaPaso(d, e, f) || GrabaCargaRefTramo(d, &e->tramo, f) || Valores(d, f, &e->subtramo) ||
                GrabaCargaVector(d, &e->punto, f))
                return 1;
            if (!d) e->numeroPaso = i;
        }
    uint8_t relleno[3] = {};
    return (Valores(d, f, &c->usuarioEscala, &c->conSubtramos, &c->recto, &c->longitudCalculada, &c->reservado) ||
            GrabaCargaBytes(f, d, relleno, 3) || Valores(d, f, &c->longitud, &c->palabra))
               ? 1
               : 0;
}

// A presence word and, when present, the record; on load the object must be there.
template <typename T, typename G>
int32_t Presente(int32_t d, T* objeto, FlujoGrabaCarga* f, G graba)
{
    uint32_t presente = objeto != nullptr ? 1u : 0u;
    if (Valores(d, f, &presente)) return 1;
    if (!presente) return d ? 0 : 1;
    return objeto ? graba(objeto) : 1;
}

int32_t Etiqueta(int32_t d, FlujoGrabaCarga* f)
{
    char leida[4];
    std::memcpy(leida, ETIQUETA, 4);
    if (GrabaCargaBytes(f, d, leida, 4)) return 1;
    return std::memcmp(leida, ETIQUETA, 4) == 0 ? 0 : 1;
}

}  // namespace

int32_t PathTool::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!flujo) return 1;
    const int32_t d = guardando;
    uint8_t config = configurado;
    if (Valores(d, flujo, &config)) return 1;
    if (!config) {
        if (!d) LiberaObjetos();
        return 0;
    }
    if (!d) {
        TerminaConsulta();
        if (Inicializa()) return 1;
    }
    const bool bien =
        Etiqueta(d, flujo) == 0 &&
        Valores(d, flujo, &estado, &clase, &ligado, &opcionSigue, &reservado, &consultaAbierta, &corre,
                &movimientoDirecto, &flagsFL, &velocidadConsulta, &velocidadConsultaUsada, &margenConsulta) == 0 &&
        GrabaCargaPosMundo(d, &origenConsulta, &poligonoOrigenConsulta, flujo) == 0 &&
        Valores(d, flujo, &modoInicioConsulta, &liberada, &enPool, &indicePool, &caminando, &rutaConsultaTomada,
                &actualizaciones, &ultimoTick) == 0 &&
        SerializaDatos(d, flujo) == 0 && Etiqueta(d, flujo) == 0;
    if (bien && (d || !enPool)) return 0;
    // Back into the saved slot, which must be in range and free (or already this tool's).
    if (bien) {
        const int32_t actual = GetIndicePathTool(this);
        if (actual < 0 ? PonPathToolEnPool(indicePool, this) == 0 : actual == indicePool) return 0;
    }
    if (!d) {
        TerminaConsulta();
        LiberaObjetos();
        ligado = 0;
        // The pool's bookkeeping stays what the pool holds.
        if (const int32_t i = GetIndicePathTool(this); i >= 0)
            PonEnPool(i);
        else
            enPool = 0;
    }
    return 1;
}

int32_t PathTool::SerializaDatos(int32_t guardando, FlujoGrabaCarga* flujo)
{
    const int32_t d = guardando;
    auto resultadoRuta = [&](ResultadoRuta* r) { return GrabaCargaResultado(d, r, flujo); };
    if (Presente(d, resultado.get(), flujo, resultadoRuta) ||
        Presente(d, camino.get(), flujo, [&](Camino* c) { return GrabaCargaCamino(d, c, flujo); }) ||
        Presente(d, seguidor.get(), flujo, [&](SeguidorRuta* s) { return s->Serializa(d, flujo); }) ||
        Presente(d, repuestos[0].get(), flujo, resultadoRuta) || Presente(d, repuestos[1].get(), flujo, resultadoRuta))
        return 1;
    int32_t n = candidatos.GetCuenta();
    if (Valores(d, flujo, &n)) return 1;
    if (d) {
        for (NodoAnillo* nodo = candidatos.GetPrimero(); nodo && nodo != candidatos.GetCabeza();
             nodo = nodo->siguiente) {
            Camino vacio;
            Camino* c = CLista<Camino*>::Valor(nodo);
            if (GrabaCargaCamino(d, c ? c : &vacio, flujo)) return 1;
        }
    } else {
        // Every record holds at least its configured byte.
        if (!CabeEnFlujo(flujo, n, 1)) return 1;
        for (int32_t i = 0; i < n; ++i) {
            auto* c = new (std::nothrow) Camino;
            if (!c) return 1;
            if (GrabaCargaCamino(d, c, flujo)) {
                delete c;
                return 1;
            }
            if (!c->configurado) {
                delete c;
                c = nullptr;
            }
            if (!candidatos.Anade(c)) {
                delete c;
                return 1;
            }
        }
        seguidor->SetEntorno(GetBuscadorPathTools() ? GetBuscadorPathTools()->GetEntorno() : nullptr);
        seguidor->SetCamino(camino.get());
    }
    return 0;
}
