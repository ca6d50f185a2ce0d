// Fuzz target: the interface layout file ("INTERFAZ.MSB"), in the tagged text form or the binary
// form. The layout is loaded, every element id of every owner list is created in a terminal, the
// terminals get descriptors and key commands and are anchored; then the same bytes are read as the
// layout's saved state over a second load of the file. Each id stands at most once in a terminal,
// and a restored pop-up state holds element ids only.
#include <cstddef>
#include <cstdint>

#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "utils/EventoInput.h"

namespace {

GestorFicherosDatos s_gestor;

struct DuenoFuzz : DuenoLayout {
    void PulsaElemento(int32_t, int32_t) override {}
    void PulsaElementoSecundario(int32_t, int32_t) override {}
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override { return comando == evento.param1; }
    int32_t BuscaComando(const char* nombre) override
    {
        return nombre != nullptr && nombre[0] == 'C' ? nombre[1] : 255;
    }
};

void CompruebaIdsUnicos(LayoutInterfaz& layout)
{
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
        bool visto[NUM_IDS_ELEMENTO_INTERFAZ] = {};
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(layout.GetElementos(t), true); !it.IsFinal(); it.Avanza()) {
            const int32_t id = it.Actual()->GetId();
            if (id <= 0 || id >= NUM_IDS_ELEMENTO_INTERFAZ || visto[id]) __builtin_trap();
            visto[id] = true;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    s_gestor.Inicializa();
    g_GestorFicherosDatos = &s_gestor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    FicheroDatos* fichero = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    DuenoFuzz dueno;
    {
        LayoutInterfaz layout;
        layout.UsaFichero(fichero);
        if (layout.Carga(&dueno) != 0) return 0;
        for (int32_t duenoDef = 0; duenoDef < 5; ++duenoDef)
            for (int32_t id = 0; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id)
                layout.CreaElementoPorId((duenoDef * 3 + id) % NUM_TERMINALES_INTERFAZ, duenoDef, id);
        CompruebaIdsUnicos(layout);
        for (const char* nombre : {"", "A", "a"}) {
            layout.BuscaInfoBoton(nombre);
            layout.GetPlantilla(nombre);
            layout.GetPosicionNombrada(nombre);
            layout.GetTamanoNombrado(nombre);
            layout.GetPosLetra(nombre);
        }
        DescriptorElemento lote[NUM_IDS_ELEMENTO_INTERFAZ];
        for (int32_t id = 0; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) {
            lote[id].id = id;
            lote[id].disponible = static_cast<uint8_t>(id & 1);
        }
        for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
            layout.SetTerminalActivo(t, true);
            layout.EnviaDescriptores(t, lote, NUM_IDS_ELEMENTO_INTERFAZ);
        }
        for (int32_t grupo = 0; grupo < 8; ++grupo) layout.SetGrupoVisible(grupo, (grupo & 1) != 0);
        EventoInput evento;
        for (int32_t comando = '0'; comando <= '9'; ++comando) {
            evento.param1 = comando;
            layout.ProcesaTecla(evento);
        }
        layout.FinalizaCarga(800, 600);
        layout.CambiaResolucion(1280, 1024);
        if (layout.CreaElementoPorId(0, 0, 82) != 1) __builtin_trap();
        CompruebaIdsUnicos(layout);
    }

    // The bytes as a saved state, over the same file loaded again.
    FicheroDatos* otro = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (otro == nullptr) __builtin_trap();
    LayoutInterfaz restaurado;
    restaurado.UsaFichero(otro);
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (restaurado.Serializa(CARGA, &flujo, &dueno) == 0) {
        for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
            const int32_t p = restaurado.GetPopupAbierto(t);
            if (p < 0 || p >= NUM_IDS_ELEMENTO_INTERFAZ) __builtin_trap();
            for (int32_t id = 0; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) {
                const int32_t e = restaurado.GetEleccionRecordada(t, id);
                if (e < 0 || e >= NUM_IDS_ELEMENTO_INTERFAZ) __builtin_trap();
            }
        }
        restaurado.FinalizaCarga(640, 480);
    }
    return 0;
}
