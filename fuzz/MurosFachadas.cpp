// Fuzz target: the walls and facades as a saved game or a mission gives them back. The first byte
// picks what is read: a wall's save block by class name, a bound or flat zone's save block, a
// facade description's save block, a breakable-wall record's save block, or a "FACHADAS" or
// "PAREDES_GOLPEABLES" entry as text. A save block that loads must save again and load back into
// the same bytes, and what was read must answer its queries.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

const char* const kParedes[] = {"Area", "Muro", "MuroEncaramable", "Fachada", "Linea"};
const char* const kFormas[] = {"Mampara", "LinExtru", "Puertas", "Escala", "Gancho",
                               "Valla",   "Pared",    "Linea",   "Fachada"};
constexpr uint32_t kNumParedes = sizeof(kParedes) / sizeof(kParedes[0]);
constexpr uint32_t kNumFormas = sizeof(kFormas) / sizeof(kFormas[0]);

// Scenario "CALLE" is known, so that facade entries get past their first check.
struct Mundo : ServiciosFachada {
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "CALLE" ? 0 : -1; }
};

GETransformacion VistaPrueba()
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(0, 0x15555555, origen);
    return v;
}

template <class T, class F>
std::vector<uint8_t> Graba(T& objeto, F graba)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return graba(objeto, direccion, flujo); });
}

// Loads, uses, saves, loads the save back and compares.
template <class T, class Crea, class F, class Usa>
void Prueba(const uint8_t* datos, uint32_t tamano, Crea crea, F graba, Usa usa)
{
    std::unique_ptr<T> objeto(crea());
    if (!objeto) return;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    if (graba(*objeto, CARGA, &lectura) != 0) return;
    usa(*objeto);
    const std::vector<uint8_t> primera = Graba(*objeto, graba);
    std::unique_ptr<T> copia(crea());
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (graba(*copia, CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
    if (Graba(*copia, graba) != primera) __builtin_trap();
}

void UsaFachada(DescripcionFachada& d)
{
    const float p[3] = {10, -5, 40}, q[3] = {90, 3, 300};
    float w[3], w2[3];
    int32_t tipo = 0;
    void* objeto = nullptr;
    bool a = false, b = false;
    DescripcionFachada* vecina = nullptr;
    d.PosicionValidaBicho(nullptr, p, w, &tipo, &objeto, true);
    d.MueveSobreFachada(p, q, w);
    d.SondeoVerticalBicho(nullptr, p, true, w, &tipo, &objeto, nullptr, &a);
    d.SondeoVerticalBicho(nullptr, q, false, w, nullptr, nullptr, &a, &b);
    d.GiraEsquina(nullptr, p, true, w, w2, &vecina, &a, &b);
    d.GiraEsquina(nullptr, q, false, w, w2, &vecina, &a, &b);
    const float p2[2] = {50, -50};
    d.BuscaElementoFrente(p2, w);
    d.IsPuntoLibre(q);
    const GETransformacion vista = VistaPrueba();
    d.IsSalidaBajoCursor({5, -90}, vista);
    d.IsVallaBajoCursor({5, -90}, vista);
    d.IsCimaBajoCursor({5, -200}, vista, w);
    d.BuscaPuntoEnFachada({5, -150}, vista, w, &objeto, &tipo, nullptr);
    if (d.mapa) {
        float ancho = 0, alto = 0;
        d.mapa->GetExtension(ancho, alto);
        d.mapa->IsPuntoSobreCima(q);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    InicializaRegistrosClases();
    static Mundo mundo;
    SetServiciosFachada(&mundo);
    const uint32_t clase = datos[0] % (kNumParedes + kNumFormas + 4);
    const uint8_t* bloque = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    const GETransformacion vista = VistaPrueba();
    if (clase < kNumParedes) {
        Prueba<Area>(
            bloque, n, [&] { return RegistroTiposPared::CreaPorNombre(kParedes[clase]); },
            [](Area& a, int32_t g, FlujoGrabaCarga* f) { return a.GrabaCarga(g, f); },
            [&](Area& a) {
                ArrayPuntosPequeno contorno;
                a.GetContorno(vista, contorno);
                a.ContienePuntoPantalla(vista, {3, -4});
                Vector3D p;
                a.GetPuntoBajoPantalla({3, -4}, vista, &p, nullptr);
            });
    } else if (clase < kNumParedes + kNumFormas) {
        Prueba<FormaVolumen>(
            bloque, n, [&] { return RegistroFormasVolumen::CreaPorNombre(kFormas[clase - kNumParedes]); },
            [](FormaVolumen& f, int32_t g, FlujoGrabaCarga* fl) { return f.GrabaCarga(g, fl); },
            [&](FormaVolumen& f) {
                ArrayPuntosPequeno contorno;
                f.GetContorno(vista, contorno);
                CompruebaZonaEnPunto(f, vista, {1, 2});
                CompruebaZonaEnRectangulo(f, vista, {-100, -100, 200, 200}, &contorno);
            });
    } else if (clase == kNumParedes + kNumFormas) {
        Prueba<DescripcionFachada>(
            bloque, n, [] { return new DescripcionFachada; },
            [](DescripcionFachada& d, int32_t g, FlujoGrabaCarga* f) { return d.Serializa(g, f); }, UsaFachada);
    } else if (clase == kNumParedes + kNumFormas + 1) {
        Prueba<ParedGolpeableDatos>(
            bloque, n, [] { return new ParedGolpeableDatos; },
            [](ParedGolpeableDatos& d, int32_t g, FlujoGrabaCarga* f) { return d.GrabaCarga(g, f); },
            [](ParedGolpeableDatos&) {});
    } else {
        const std::string texto(reinterpret_cast<const char*>(bloque), n);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return 0;
        if (clase == kNumParedes + kNumFormas + 2) {
            DescripcionFachada d;
            if (d.Lee(fichero.GetRaiz()) == 0) {
                d.EnlazaConexiones();
                d.PreparaTrasCarga();
                UsaFachada(d);
            }
        } else {
            ParedGolpeableDatos d;
            d.Lee(fichero.GetRaiz());
        }
    }
    SetServiciosFachada(nullptr);
    return 0;
}
