// Fuzz target: a pack archive's directory, and reads of every file it lists.
#include "data/FicheroPCK.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/SistemaFicheros.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

void LeeTodo(FicheroPCK& pack, const DirectorioPCK& directorio, const std::string& ruta, int& presupuesto)
{
    for (const EntradaPCK& entrada : directorio.GetEntradas()) {
        if (--presupuesto < 0) return;
        const std::string nombre = ruta + entrada.nombre;
        const EntradaPCK* hallada = pack.BuscaEntrada(nombre.c_str());
        if (hallada == nullptr) continue;
        FicheroEnPCK flujo;
        flujo.Abre(&pack, hallada->offset, hallada->tamano, 0);
        char buffer[64];
        while (flujo.Lee(buffer, sizeof buffer) > 0) {}
        flujo.Busca(-3, BUSCA_FINAL);
        flujo.LeeLinea(buffer, sizeof buffer);
    }
    for (const auto& sub : directorio.GetSubdirectorios())
        LeeTodo(pack, *sub, ruta + sub->GetNombre() + "\\", presupuesto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    SistemaFicheros sistema;
    sistema.Inicializa("");
    FicheroPCK pack(sistema);
    auto flujo = std::make_unique<FlujoFicheroMemoria>(std::vector<uint8_t>(datos, datos + tamano));
    if (pack.AbreFlujo(std::move(flujo), false) != 0 || pack.GetRaiz() == nullptr) return 0;
    int presupuesto = 1000;
    const DirectorioPCK& raiz = *pack.GetRaiz();
    LeeTodo(pack, raiz, raiz.GetNombre() + "\\", presupuesto);
    pack.BuscaEntrada("DATA\\STR\\GLOBAL.STR");
    pack.BuscaEntrada("DATA");
    pack.BuscaEntrada("");
    return 0;
}
