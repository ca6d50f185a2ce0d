// Fuzz target: a turn's message of orders as a peer sends it. The first byte is the count the
// message's header gives, the rest the encoded orders. The orders go to a small world (two scenes
// of three polygons, a few bichos, a dummy, a cable, two facades, an item in a backpack); every
// order a bicho receives must be of a type 0-347 with the block of its type's kind, must encode
// again to bytes that decode and encode to the same bytes, and must never change a backpack cell.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/CablesJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "base/CPoolMemoria.h"
#include "formatos/EscritorSectores.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

DespachadorOrdenes* g_Despachador = nullptr;
CeldaMochila* g_Celda = nullptr;

bool MismaCelda(const CeldaMochila& c) { return c.columna == 2 && c.fila == 1 && c.girado == 0 && c.levantado == 0; }

class ComporComprueba : public Compor {
public:
    explicit ComporComprueba(Bicho* b) : bicho(b) {}
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != DespachadorOrdenes::MENSAJE_ORDEN || !parametro) __builtin_trap();
        const Orden& orden = *static_cast<const Orden*>(parametro);
        const TipoOrden* tipo = GetTipoOrden(orden.tipo);
        if (!tipo || orden.GetTipoParametros() != tipo->tipoParametros) __builtin_trap();
        // The order decoded from its own encoding encodes to the same bytes.
        std::unique_ptr<BufferBytes> otra = g_Despachador->CodificaOrden(bicho, orden);
        if (!otra) __builtin_trap();
        BufferBytes lectura;
        lectura.Asigna(otra->GetLongitud(), const_cast<uint8_t*>(otra->GetDatos()), BufferBytes::PRESTADO);
        Bicho* destino = nullptr;
        std::unique_ptr<Orden> vuelta;
        if (!g_Despachador->DecodificaOrden(lectura, destino, vuelta) || destino != bicho ||
            lectura.GetCursor() != otra->GetLongitud())
            __builtin_trap();
        std::unique_ptr<BufferBytes> tercera = g_Despachador->CodificaOrden(bicho, *vuelta);
        if (!tercera || tercera->GetLongitud() != otra->GetLongitud() ||
            std::memcmp(tercera->GetDatos(), otra->GetDatos(), otra->GetLongitud()) != 0)
            __builtin_trap();
        if (!MismaCelda(*g_Celda)) __builtin_trap();
    }

private:
    Bicho* bicho;
};

std::vector<uint8_t> Escena(const char* nombre, float desplazamiento)
{
    demo::MallaSector malla;
    for (int i = 0; i < 3; ++i) {
        const float x0 = desplazamiento + 10.0f * float(i);
        malla.Anade({{x0, 0}, {x0 + 10, 0}, {x0 + 10, 10}, {x0, 10}}).flags |= POLIGONO_TRANSITABLE;
    }
    return demo::EscribeSector(malla.Termina(nombre, {}));
}

// The world every input goes to, made once.
struct MundoFuzz {
    // What the world lists but does not own goes before it, to go after it.
    Dummy dummy;
    std::vector<std::unique_ptr<ComporComprueba>> compores;
    CaraObjetosJuego objetos;
    Mundo mundo;
    DespachadorOrdenes despachador;
    bool listo = false;

    MundoFuzz()
    {
        if (InicializaPools() != 0) return;
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        PonCaraObjetosMundo(&objetos);
        CargadorSectores cargador;
        const std::vector<uint8_t> a = Escena("NORTE", 0), b = Escena("SUR", 100);
        if (cargador.Prepara(2) != 0 || cargador.CargaSectorDeMemoria(a.data(), a.size(), "NORTE.SEC", 0) != 0 ||
            cargador.CargaSectorDeMemoria(b.data(), b.size(), "SUR.SEC", 1) != 0)
            return;
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        for (const char* n : {"A", "Comando", "Boina", "Mochilero", "Cuchillo"}) {
            auto* bicho = new Bicho;
            bicho->SetNombre(n);
            compores.push_back(std::make_unique<ComporComprueba>(bicho));
            bicho->PonCompor(compores.back().get());
            if (!mundo.AnadeBicho(bicho)) return;
        }
        mundo.AplicaOperacionesListas();
        dummy.dueno = mundo.BuscaBicho("Boina");
        mundo.Listas().GetDummies().EncolaAnade(&dummy);
        auto* cable = new Cable;
        std::snprintf(cable->token, sizeof cable->token, "%s", "CableNorte");
        mundo.ObjetosEscena().GetCables().AnadePropio(cable);
        for (int32_t id : {40, 41}) {
            auto* d = new DescripcionFachada;
            d->id = id;
            mundo.ObjetosEscena().GetDescripcionesFachada().AnadePropio(d);
        }
        Bicho* portador = mundo.BuscaBicho("Mochilero");
        Bicho* cuchillo = mundo.BuscaBicho("Cuchillo");
        portador->SetMochila(new Mochila);
        Mochila& mochila = *portador->GetMochila();
        mochila.Inicializa(portador, 6, 4, 0);
        cuchillo->PonPortador(portador);
        if (mochila.PonEnCelda(cuchillo, 2, 1, 0) != 0) return;
        g_Celda = mochila.BuscaCelda(cuchillo);
        despachador.Inicializa(true);
        g_Despachador = &despachador;
        listo = g_Celda != nullptr;
    }
    ~MundoFuzz()
    {
        if (Bicho* portador = mundo.BuscaBicho("Mochilero")) portador->SetMochila(nullptr);
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&mundo.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            it.Actual()->SueltaCompor();
        it.Termina();
        PonCaraObjetosMundo(nullptr);
        InstalacionJuego::PublicaMundo(nullptr);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static MundoFuzz mundoFuzz;
    MundoFuzz* mundo = &mundoFuzz;
    if (!mundo->listo || tamano < 1 || tamano > (1u << 16)) return 0;
    BufferBytes mensaje;
    mensaje.Asigna(uint32_t(tamano - 1), const_cast<uint8_t*>(datos + 1), BufferBytes::PRESTADO);
    const int32_t aplicadas = mundo->despachador.AplicaOrdenesRecibidas(mensaje, datos[0]);
    if (aplicadas > datos[0] || mensaje.GetCursor() > mensaje.GetTamano()) __builtin_trap();
    if (!MismaCelda(*g_Celda)) __builtin_trap();
    return 0;
}
