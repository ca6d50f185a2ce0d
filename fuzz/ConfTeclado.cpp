// Fuzz target: the key configuration's reader over a key mapping, an interface layout and a
// groups file (the input cut in three at the lines "%%"), letters chosen for its groups from the
// input's last bytes, and the player's mapping it writes, which must read back as a mapping.
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "data/FicheroDatos.h"
#include "frontend/Menus/ModeloConfTeclado.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class CargadorFuzz : public CargadorImagenesConfTeclado {
public:
    bool Carga(const char*, const char* imagen, EntradaConfTecla& entrada) override
    {
        if (imagen[0] == 'X') return false;
        entrada.imagen = &imagenFija;
        return true;
    }
    GEImagenBitmap imagenFija;
};

const NodoDatos* Hijo(const FicheroDatosTexto& f, const char* tag)
{
    return f.IsCorrecto() && f.GetRaiz() != nullptr ? f.GetRaiz()->GetHijo(tag) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    std::string partes[3];
    size_t desde = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t corte = i < 2 ? entrada.find("\n%%\n", desde) : std::string::npos;
        partes[i] = entrada.substr(desde, corte == std::string::npos ? std::string::npos : corte - desde);
        if (corte == std::string::npos) break;
        desde = corte + 4;
    }
    FicheroDatosTexto mapeado, interfaz, grupos;
    mapeado.LeeTexto(partes[0].c_str(), nullptr);
    interfaz.LeeTexto(partes[1].c_str(), nullptr);
    grupos.LeeTexto(partes[2].c_str(), nullptr);
    CargadorFuzz cargador;
    ModeloConfTeclado modelo;
    modelo.CargaDeNodos(Hijo(mapeado, "MAPEADO_JVKEYS"), Hijo(interfaz, "BOTONES"), Hijo(interfaz, "DUENOS"),
                        Hijo(grupos, "GRUPOS_TECLAS_ACCIONES"), cargador);
    if (modelo.GetNumGrupos() > ModeloConfTeclado::MAX_GRUPO + 1 + static_cast<int32_t>(modelo.GetEntradas().size()))
        std::abort();
    for (size_t i = 0; i < 4 && i < tamano && modelo.GetNumGrupos() > 0; ++i) {
        const int32_t grupo = datos[tamano - 1 - i] % modelo.GetNumGrupos();
        const char letra = static_cast<char>('A' + datos[tamano - 1 - i] % 26);
        if (modelo.EligeLetra(grupo, letra) == ModeloConfTeclado::OCUPADA) modelo.Intercambia(grupo, letra);
    }
    const std::string escrito = modelo.TextoMapeado(mapeado.IsCorrecto() ? mapeado.GetRaiz() : nullptr);
    FicheroDatosTexto releido;
    if (releido.LeeTexto(escrito.c_str(), nullptr) != 0 || Hijo(releido, "MAPEADO_JVKEYS") == nullptr) std::abort();
    return 0;
}
