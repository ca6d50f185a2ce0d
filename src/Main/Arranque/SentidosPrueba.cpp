#include "Main/Arranque/SentidosPrueba.h"

#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ZonasAlarma.h"

void InformaSentidos(int32_t tick, const std::string& lista)
{
    if (g_Mundo == nullptr || !g_Mundo->IsCargado()) return;
    const ZonasAlarma* zonas = g_Mundo->Gestores().GetZonasAlarma().get();
    const size_t numZonas = zonas != nullptr ? zonas->GetZonas().size() : 0;
    size_t inicio = 0;
    while (inicio < lista.size()) {
        size_t fin = lista.find(',', inicio);
        if (fin == std::string::npos) fin = lista.size();
        const std::string nombre = lista.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (nombre.empty()) continue;
        Bicho* b = g_Mundo->BuscaBicho(nombre.c_str());
        if (b == nullptr) {
            std::printf("Prueba: sentidos %d %s ausente\n", tick, nombre.c_str());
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
    std::fflush(stdout);
}
