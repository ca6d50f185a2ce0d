// Fuzz target: the binary data form "BSMB", loaded through the data-file manager and walked
// through the node interface (its tables may point back at their own nodes: the walk is bounded).
#include "data/GestorFicherosDatos.h"
#include "data/Dificultad.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

int32_t g_dificultad = 0;

void Recorre(const NodoDatos* nodo, int nivel, int& presupuesto)
{
    if (nodo == nullptr || nivel > 12 || --presupuesto < 0) return;
    nodo->ValorFloat();
    nodo->ValorInt();
    nodo->ValorBool();
    char cadena[48];
    nodo->ValorCadena(cadena, sizeof cadena);
    char* duplicado = nullptr;
    nodo->DuplicaValor(&duplicado);
    LiberaTextoDuplicado(duplicado);
    nodo->GetHijo("");
    // The tags the seeds use: block members are reached only by their tags.
    for (const char* tag : {"A", "B", "L", "D"}) Recorre(nodo->GetHijo(tag), nivel + 1, presupuesto);
    const int32_t hijos = nodo->GetNumHijos();
    for (int32_t i = 0; i <= hijos && i < 64; ++i) Recorre(nodo->GetHijoIndice(i), nivel + 1, presupuesto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    g_GestorFicherosDatos = &gestor;
    PonFuncionDificultad([] { return g_dificultad; });
    std::vector<char> bytes(datos, datos + tamano);
    if (bytes.size() < 4) bytes.insert(bytes.begin(), {'B', 'S', 'M', 'B'});
    if (FicheroDatos* fichero = gestor.CargaDeBytes(bytes.data(), bytes.size(), nullptr)) {
        for (g_dificultad = 0; g_dificultad < 3; ++g_dificultad) {
            int presupuesto = 2000;
            Recorre(fichero->GetRaiz(), 0, presupuesto);
        }
        gestor.LiberaFichero(fichero);
    }
    g_GestorFicherosDatos = nullptr;
    PonFuncionDificultad(nullptr);
    return 0;
}
