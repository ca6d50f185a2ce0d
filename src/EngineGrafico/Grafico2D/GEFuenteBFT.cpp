#include "EngineGrafico/Grafico2D/GEFuenteBFT.h"

#include "EngineGrafico/Grafico2D/GELectorBytes.h"

#include <array>
#include <new>

namespace {

// The table shared by all double-byte fonts: a page of 256 glyph offsets (-1 none) per lead byte,
// created with the first glyph of that lead byte, and the glyph data.
struct TablaDoble {
    std::array<std::unique_ptr<std::array<int32_t, 256>>, 256> paginas;
    std::vector<uint8_t> datos;
    bool cargada = false;
    int32_t usuarios = 0;

    void Vacia()
    {
        for (auto& p : paginas) p.reset();
        datos.clear();
        datos.shrink_to_fit();
        cargada = false;
    }
};

TablaDoble& Tabla()
{
    static TablaDoble tabla;
    return tabla;
}

}  // namespace

int32_t GEFuenteBFT::GetNumUsuarios() { return Tabla().usuarios; }
bool GEFuenteBFT::IsTablaCargada() { return Tabla().cargada; }

bool GEFuenteBFT::EsPrimerByteDoble(uint8_t byte) const { return dobleByte && Tabla().paginas[byte] != nullptr; }

int32_t GEFuenteBFT::LeeDatos(Fichero* fichero)
{
    TablaDoble& t = Tabla();
    // Another double-byte font already filled the table: this one reads nothing.
    if (t.usuarios > 0 && t.cargada) return 0;
    t.Vacia();
    if (fichero == nullptr) return 1;
    int32_t resultado = 1;
    uint8_t cabecera[8];
    if (LeeTodo(*fichero, cabecera, sizeof cabecera)) {
        const uint32_t cuenta = LeeU16(cabecera);
        const uint32_t tamano = LeeU16(cabecera + 2);
        const uint32_t tamDatos = LeeU32(cabecera + 4);
        resultado = tamDatos > TAM_DATOS_MAXIMO || !Quedan(*fichero, 6 * uint64_t(cuenta)) ? 1 : 0;
        for (uint32_t i = 0; i < cuenta && resultado == 0; ++i) {
            uint8_t e[6];
            if (!LeeTodo(*fichero, e, sizeof e)) {
                resultado = 1;
                break;
            }
            const uint32_t codigo = LeeU16(e);
            auto& pagina = t.paginas[codigo >> 8];
            if (pagina == nullptr) {
                pagina = std::make_unique<std::array<int32_t, 256>>();
                pagina->fill(-1);
            }
            (*pagina)[codigo & 0xFF] = LeeI32(e + 2);  // a later entry for the same code wins
        }
        if (resultado == 0) {
            altoLinea = tamano;
            offsetVerticalComun = static_cast<int32_t>(tamano);
            resultado = CargaGlifos(*fichero, tamDatos);
        }
    }
    if (resultado != 0) t.Vacia();
    return resultado;
}

int32_t GEFuenteBFT::CargaGlifos(Fichero& fichero, uint32_t tamDatos)
{
    TablaDoble& t = Tabla();
    if (!Quedan(fichero, tamDatos)) return 1;
    try {
        t.datos.assign(tamDatos, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (!LeeTodo(fichero, t.datos.data(), t.datos.size())) return 1;
    t.cargada = true;
    return 0;
}

void GEFuenteBFT::AlCargar()
{
    cuentaComoUsuario = true;
    ++Tabla().usuarios;
}

void GEFuenteBFT::LiberaGlifos()
{
    if (!cuentaComoUsuario) return;
    cuentaComoUsuario = false;
    TablaDoble& t = Tabla();
    if (--t.usuarios <= 0) {
        t.usuarios = 0;
        t.Vacia();
    }
}

const uint8_t* GEFuenteBFT::BuscaGlifoDoble(uint32_t codigo) const
{
    const TablaDoble& t = Tabla();
    if (!t.cargada || codigo > 0xFFFF) return nullptr;
    const auto& pagina = t.paginas[codigo >> 8];
    if (pagina == nullptr) return nullptr;
    const int32_t o = (*pagina)[codigo & 0xFF];
    if (o < 0 || uint64_t(o) + 3 > t.datos.size()) return nullptr;
    const uint8_t* g = t.datos.data() + o;
    // The rows must hold the width and lie inside the data.
    if (uint32_t(g[2]) * 8 < g[0] || uint64_t(o) + 3 + uint64_t(g[1]) * g[2] > t.datos.size()) return nullptr;
    return g;
}

void GEFuenteBFT::PintaFilaGlifo(uint32_t codigo, int32_t fila, uint16_t* d, int32_t cuenta, int32_t columna,
                                 uint32_t color, uint32_t) const
{
    const uint8_t* g = BuscaGlifoDoble(codigo);
    if (g == nullptr || fila < 0 || columna < 0) return;
    const int32_t w = g[0], h = g[1], r = g[2];
    const uint8_t* bits = g + 3;
    auto tinta = [&](int32_t f, int32_t c) {
        if (f >= h || c >= w) return false;
        return ((bits[f * r + (c >> 3)] >> (7 - (c & 7))) & 1) == 0;
    };
    const bool mitad = altoLinea < 32;
    for (int32_t k = 0; k < cuenta; ++k) {
        const int32_t c = columna + k;
        const bool pinta = mitad ? tinta(2 * fila, 2 * c) || tinta(2 * fila, 2 * c + 1) || tinta(2 * fila + 1, 2 * c) ||
                                       tinta(2 * fila + 1, 2 * c + 1)
                                 : tinta(fila, c);
        if (pinta) d[k] = static_cast<uint16_t>(color);
    }
}
