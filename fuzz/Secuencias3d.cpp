// Fuzz target: the portraits' face table "SECUENCIAS3D.MSB", in its text or binary form, read with
// 3D faces on. Whatever it holds, no 3D file outside the data folders is asked for, and every face
// entry answers its look-ups.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

namespace {

// A maker that has every file with two animations, and refuses a path that leaves the data.
class FabricaFuzz : public FabricaCaras3d {
public:
    bool LeeAnimaciones(const char* ruta, std::vector<int32_t>& fotogramas) override
    {
        if (ruta == nullptr || !IsRutaDatosSegura(ruta)) __builtin_trap();
        fotogramas = {3, 1};
        return true;
    }
    std::unique_ptr<CaraAnimada3d> CreaCara(const char*) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static Configuracion opciones;
    opciones.caras3D = true;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &opciones;
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    FicheroDatos* f = gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (f != nullptr) {
        FabricaFuzz fabrica;
        Secuencias3d tabla;
        tabla.SetFabrica(&fabrica);
        tabla.LeeDeRaiz(f->GetRaiz(), true);
        gestor.LiberaFichero(f);
        if (tabla.GetAspectos().size() != tabla.GetEntradas().size()) __builtin_trap();
        for (const auto& e : tabla.GetEntradas())
            for (const SecuenciaCara& r : e->registros) {
                tabla.GetNumFrames(r.idCara, r.animacion);
                EstadoCara estado{r.idCara, r.animacion, 0, 0};
                tabla.GetImagen(estado, nullptr, 1.0f);
            }
    }
    g_Configuracion = anterior;
    return 0;
}
