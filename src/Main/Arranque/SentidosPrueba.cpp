#include "Main/Arranque/SentidosPrueba.h"

#include <cstdio>
#include <vector>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/ZonasAlarma.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "base/CLista.h"

namespace {

// " NAME/LIFE" for each entry, "c" after an entry of the near band; a dummy by its owner's name.
std::string Entradas(const ListaVistos& lista, bool dummies)
{
    std::string texto;
    for (int32_t i = 0; i < lista.GetCuenta(); ++i) {
        const EntradaVisto& e = lista[i];
        const Dummy* dummy = dummies ? e.dummy.Get() : nullptr;
        const Bicho* b = dummies ? (dummy != nullptr ? dummy->dueno : nullptr) : e.bicho.Get();
        texto += ' ';
        texto += b != nullptr ? b->GetNombre() : "-";
        texto += '/' + std::to_string(e.vida);
        if (e.cerca) texto += 'c';
    }
    return texto;
}

// What the bichos said and made heard since the last printed tick.
struct SonidoOido {
    std::string bicho;
    SonidoBicho tipo;
    uint32_t codigo;
};
constexpr size_t kMaximoOidos = 10000;
std::vector<SonidoOido> s_oidos;

void Oye(const Bicho* bicho, SonidoBicho tipo, uint32_t codigo)
{
    if (s_oidos.size() < kMaximoOidos) s_oidos.push_back({bicho->GetNombre(), tipo, codigo});
}

// The four characters of a code, or its eight hexadecimal digits when they are not all letters,
// digits or underscores.
std::string TextoCodigo(uint32_t codigo)
{
    std::string texto;
    for (int32_t desplazamiento = 24; desplazamiento >= 0; desplazamiento -= 8) {
        const char c = char((codigo >> desplazamiento) & 0xFF);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08X", codigo);
            return hex;
        }
        texto += c;
    }
    return texto;
}

void InformaOidos(int32_t tick, const std::vector<std::string>& nombres)
{
    for (const SonidoOido& o : s_oidos) {
        bool listado = false;
        for (const std::string& n : nombres) listado = listado || n == o.bicho;
        if (listado)
            std::printf("Prueba: %s %d %s %s\n", o.tipo == SonidoBicho::VOZ ? "voz" : "ruido", tick, o.bicho.c_str(),
                        TextoCodigo(o.codigo).c_str());
    }
    s_oidos.clear();
}

// The blasts announced to the world and the grenades whose fuse burns, when there are any:
// "Prueba: anuncio TICK ID X Y RADIO" and "Prueba: granada TICK X Y FUSE" (the ticks it has left).
void InformaExplosiones(int32_t tick)
{
    for (const AnuncioExplosion& a : g_Mundo->GetAnunciosExplosion().GetAnuncios())
        std::printf("Prueba: anuncio %d %d %.2f %.2f %.2f\n", tick, a.id, double(a.posicion.x), double(a.posicion.y),
                    double(a.radio));
    ColaGranadas* cola = g_Mundo->Gestores().GetAvisosZona().get();
    if (cola == nullptr) return;
    CIteradorLista<GranadaEnCola*> it;
    for (it.Inicia(&cola->GetLista(), true); !it.IsFinal(); it.Avanza()) {
        const GranadaEnCola* g = it.Actual();
        if (g == nullptr) continue;
        std::printf("Prueba: granada %d %.2f %.2f %d\n", tick, double(g->posicion.x), double(g->posicion.y), g->mecha);
    }
    it.Termina();
}

}  // namespace

void EscuchaSonidosPrueba(bool escucha)
{
    s_oidos.clear();
    PonOyenteSonidosBicho(escucha ? &Oye : nullptr);
}

void InformaVistos(int32_t tick, const std::string& lista)
{
    if (g_Mundo == nullptr || !g_Mundo->IsCargado()) return;
    for (const std::string& nombre : PartesPorComas(lista)) {
        Bicho* b = g_Mundo->BuscaBicho(nombre.c_str());
        const Vista* vista = b != nullptr ? b->GetVista() : nullptr;
        if (vista == nullptr) {
            std::printf("Prueba: vistos %d %s %s\n", tick, nombre.c_str(), b == nullptr ? "ausente" : "sin vista");
            continue;
        }
        std::printf("Prueba: vistos %d %s bichos%s dummies%s\n", tick, nombre.c_str(),
                    Entradas(vista->GetBichosVistos(), false).c_str(),
                    Entradas(vista->GetDummiesVistos(), true).c_str());
    }
    std::fflush(stdout);
}

void InformaSentidos(int32_t tick, const std::string& lista)
{
    if (g_Mundo == nullptr || !g_Mundo->IsCargado()) {
        s_oidos.clear();
        return;
    }
    const ZonasAlarma* zonas = g_Mundo->Gestores().GetZonasAlarma().get();
    const size_t numZonas = zonas != nullptr ? zonas->GetZonas().size() : 0;
    const std::vector<std::string> nombres = PartesPorComas(lista);
    for (const std::string& nombre : nombres) {
        Bicho* b = g_Mundo->BuscaBicho(nombre.c_str());
        if (b == nullptr) {
            std::printf("Prueba: sentidos %d %s ausente\n", tick, nombre.c_str());
            continue;
        }
        if (auto* patrullero = dynamic_cast<ComporPatrullero*>(b->GetCompor())) {
            const EntePatrulla* p = patrullero->GetPatrulla();
            std::printf("Prueba: sentidos %d %s patrulla %s estado %d alerta %d estimulo %d soldado %d orden %u\n",
                        tick, nombre.c_str(), p != nullptr ? p->GetNombre() : "-", p != nullptr ? p->GetEstado() : -1,
                        p != nullptr && p->IsAlerta() ? 1 : 0, p != nullptr ? p->GetEstimuloActual().tipo : -1,
                        patrullero->GetEstado(), patrullero->GetOrden().GetTipo());
            continue;
        }
        auto* soldado = dynamic_cast<ComporAlemanScript*>(b->GetCompor());
        const Sentidos* s = soldado != nullptr ? soldado->GetSentidos() : nullptr;
        if (s == nullptr) {
            std::printf("Prueba: sentidos %d %s sin sentidos\n", tick, nombre.c_str());
            continue;
        }
        const Estimulo* frente = s->cola.GetFrente();
        const Bicho* objetivo = frente != nullptr ? frente->objetivo.GetBicho() : nullptr;
        const BloquePublicoSoldado& bloque = soldado->GetBloque();
        std::printf("Prueba: sentidos %d %s frente %d cola %u candidato %d retraso %u alerta %d zonas %zu estado %d "
                    "actividad %d objetivo %s\n",
                    tick, nombre.c_str(), frente != nullptr ? frente->tipo : 0, s->cola.GetNumElementos(),
                    s->estimulo.tipo, s->ticksRetraso, s->flagsAlerta, numZonas, bloque.estado, bloque.actividad,
                    objetivo != nullptr ? objetivo->GetNombre() : "-");
    }
    InformaOidos(tick, nombres);
    InformaExplosiones(tick);
    if (const Testigo* testigo = g_Mundo->Gestores().GetTestigo().get(); testigo != nullptr && testigo->IsVisible()) {
        const float* p = testigo->GetPosicion();
        const Bicho* actual = testigo->GetTestigoActual();
        std::printf("Prueba: testigo %d %.0f %.0f actual %s activos %d\n", tick, double(p[0]), double(p[1]),
                    actual != nullptr ? actual->GetNombre() : "-", testigo->GetNumActivos());
    }
    std::fflush(stdout);
}
