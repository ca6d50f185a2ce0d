// Fuzz target: the characters' spoken replies file "ESA.MSB", in its text or binary form, read
// for every voice. Whatever it holds, every stored path is a name under "ESA\" of at most 255
// characters that stays inside the folder.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Juego/Sonido/RespuestasVoz.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NombreDatos.h"

namespace {

// The identity table as the game lists it: each voice by name, the crowd seven times.
class Identidades : public ServiciosAudio {
public:
    int32_t GetNumIdentidades() override { return RespuestasVoz::NUM_VOCES + 6; }
    const char* GetNombreIdentidad(int32_t i) override { return RespuestasVoz::NOMBRES_VOCES[Voz(i)]; }
    int32_t GetVozIdentidad(int32_t i) override { return Voz(i); }

private:
    static int32_t Voz(int32_t i) { return i <= 8 ? i : i < 15 ? 8 : i - 6; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static Identidades identidades;
    PonServiciosAudio(&identidades);
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    FicheroDatos* f = gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (f == nullptr) return 0;
    RespuestasVoz voz;
    voz.CargaDeRaiz(f->GetRaiz());
    gestor.LiberaFichero(f);
    for (int32_t v = 0; v < RespuestasVoz::NUM_VOCES; ++v)
        for (int32_t e = 0; e < RespuestasVoz::NUM_EVENTOS; ++e)
            for (int32_t m = 0; m < RespuestasVoz::NUM_MODOS; ++m)
                for (int32_t t = 0; t < RespuestasVoz::NUM_TIPOS; ++t)
                    for (const ListaRespuestas& l : voz.GetEntrada(v, e, m, t).listas)
                        for (const std::string& ruta : l.rutas)
                            // An empty path is a refused name kept in its place, which plays as a
                            // missing file does.
                            if (!ruta.empty() &&
                                (ruta.size() > RespuestasVoz::LONGITUD_RUTA || ruta.compare(0, 4, "ESA\\") != 0 ||
                                 !IsNombreDatosSeguro(ruta.c_str()) || !IsNombreDatosSeguro(ruta.c_str() + 4)))
                                __builtin_trap();
    PonServiciosAudio(nullptr);
    return 0;
}
