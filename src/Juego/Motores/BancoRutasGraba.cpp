// The save records of route steps, routes, banks and cursors: field by field, little-endian,
// route names in fixed 32-byte fields (a bank's default route as a counted text), the transfer
// entities and the polygons by reference.
#include <cstring>
#include <string>

#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/BancoRutas.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"

namespace {

// The smallest records: a step's kind and presence word; a route's configured byte; a pose's
// position, polygon, angle, two animations and percentage.
constexpr uint64_t MINIMO_PASO = 8;
constexpr uint64_t MINIMO_RUTA = 1;
constexpr uint64_t TAM_POSE = 12 + 8 + 12 + 4;
// Counts beyond these are damage even where the stream cannot tell how much it still holds.
constexpr uint32_t MAX_PASOS = 1u << 16;
constexpr uint32_t MAX_RUTAS = 1u << 16;
constexpr uint32_t MAX_POSES = 1u << 16;

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("Routes: " + texto + "\n").c_str()); }

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

// A count that must fit the bytes left at `minimo` bytes an element.
bool CuentaCabe(uint32_t cuenta, uint32_t maximo, uint64_t minimo, const FlujoGrabaCarga* flujo)
{
    return cuenta <= maximo && uint64_t(cuenta) * minimo <= flujo->GetRestantes();
}

// A name in a 32-byte field, zero after its end. A field without a zero is refused: no name this
// program writes fills it.
int32_t GrabaCargaNombreRuta(int32_t direccion, char* nombre, FlujoGrabaCarga* flujo)
{
    char campo[TAM_NOMBRE_RUTA] = {};
    if (direccion) std::memcpy(campo, nombre, strnlen(nombre, TAM_NOMBRE_RUTA - 1));
    if (GrabaCargaBytes(flujo, direccion, campo, TAM_NOMBRE_RUTA)) return 1;
    if (direccion) return 0;
    const size_t largo = strnlen(campo, TAM_NOMBRE_RUTA);
    if (largo == size_t(TAM_NOMBRE_RUTA)) return 1;
    std::memset(nombre, 0, TAM_NOMBRE_RUTA);
    std::memcpy(nombre, campo, largo);
    return 0;
}

int32_t GrabaCargaPoses(int32_t d, std::vector<PoseRuta>& poses, FlujoGrabaCarga* f)
{
    uint32_t n = uint32_t(poses.size());
    if (GrabaCargaValor(d, &n, f)) return 1;
    if (!d) {
        if (!CuentaCabe(n, MAX_POSES, TAM_POSE, f)) {
            Avisa("a pose step holds more poses than its record");
            return 1;
        }
        poses.resize(n);
    }
    for (PoseRuta& p : poses) {
        if (GrabaCargaPosMundo(d, &p.posicion, &p.poligono, f) ||
            Valores(d, f, &p.angulo, &p.animacion1, &p.animacion2, &p.porcentajeAnim2))
            return 1;
    }
    return 0;
}

// The record of an action after its kind.
int32_t GrabaCargaParametros(int32_t d, AccionRuta& a, FlujoGrabaCarga* f)
{
    switch (a.tipo) {
    case PASO_RUTA_IR_A_PUNTO:
        return GrabaCargaValor(d, &a.modo, f) || GrabaCargaPosMundo(d, &a.posicion, &a.poligono, f) ||
               Valores(d, f, &a.escenario, &a.velocidad);
    case PASO_RUTA_ESPERAR: return GrabaCargaValor(d, &a.tiempo, f);
    case PASO_RUTA_ENCARARSE: return GrabaCargaValor(d, &a.angulo, f);
    case PASO_RUTA_IR_A_TRANSFER:
        // The entities are looked up again when the step is next played.
        return Valores(d, f, &a.modo, &a.velocidad) || GrabaCargaNombreRuta(d, a.nombreIda, f) ||
               GrabaCargaNombreRuta(d, a.nombreVuelta, f);
    case PASO_RUTA_LANZAR_TRIGGER: return GrabaCargaValor(d, &a.codigo, f);
    case PASO_RUTA_ENLAZAR_CON_RUTA: return GrabaCargaNombreRuta(d, a.ruta, f);
    case PASO_RUTA_POSE_COSTUMBRISTA:
        return GrabaCargaPosMundo(d, &a.posicion, &a.poligono, f) || GrabaCargaPoses(d, a.poses, f);
    case PASO_RUTA_POSE_REPETIDA: return Valores(d, f, &a.animacion, &a.repeticiones);
    default: return 0;
    }
}

}  // namespace

int32_t EtapaRuta::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t tipo = GetTipo();
    uint32_t presente = accion ? 1 : 0;
    if (!direccion) {
        accion.reset();
        valido = 0;
    }
    if (GrabaCargaValor(direccion, &tipo, flujo)) return 1;
    if (tipo < 0 || tipo >= NUM_TIPOS_PASO_RUTA) {
        // Loading it as nothing would turn a damaged save into a route that lost a step.
        Avisa("a saved route step has the unknown kind " + std::to_string(tipo));
        return 1;
    }
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (presente == 0) return 0;
    auto cargada = direccion ? nullptr : std::make_unique<AccionRuta>();
    AccionRuta& a = direccion ? *accion : *cargada;
    int32_t tipoRegistro = a.tipo;
    if (GrabaCargaValor(direccion, &tipoRegistro, flujo)) return 1;
    if (!direccion) {
        if (tipoRegistro != tipo) {
            Avisa("a saved route step names two kinds, " + std::to_string(tipo) + " and " +
                  std::to_string(tipoRegistro));
            return 1;
        }
        a.tipo = tipo;
    }
    if (GrabaCargaParametros(direccion, a, flujo)) return 1;
    if (!direccion) {
        accion = std::move(cargada);
        valido = 1;
    }
    return 0;
}

int32_t Ruta::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Vacia();
    auto falla = [&]() {
        if (!direccion) Vacia();
        return 1;
    };
    if (GrabaCargaValor(direccion, &configurado, flujo)) return falla();
    if (!direccion) configurado = configurado != 0 ? 1 : 0;
    if (!configurado) return 0;
    uint32_t n = uint32_t(pasos.size());
    if (GrabaCargaValor(direccion, &n, flujo)) return falla();
    if (!direccion) {
        if (!CuentaCabe(n, MAX_PASOS, MINIMO_PASO, flujo)) {
            Avisa("a saved route holds more steps than its record");
            return falla();
        }
        pasos.resize(n);
    }
    for (EtapaRuta& p : pasos)
        if (p.GrabaCarga(direccion, flujo)) return falla();
    if (GrabaCargaValor(direccion, &tipo, flujo)) return falla();
    if (tipo < 0 || tipo >= NUM_TIPOS_RUTA) {
        Avisa("a saved route has the unknown type " + std::to_string(tipo));
        return falla();
    }
    if (GrabaCargaValor(direccion, &velocidad, flujo) || GrabaCargaNombreRuta(direccion, nombre, flujo) ||
        Valores(direccion, flujo, &tieneCodigo, &codigo, &iteraciones) ||
        GrabaCargaNombreRuta(direccion, rutaAlFinal, flujo))
        return falla();
    if (!direccion) tieneCodigo = tieneCodigo != 0 ? 1 : 0;
    return 0;
}

int32_t BancoRutas::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Libera();
    auto falla = [&]() {
        if (!direccion) Libera();
        return 1;
    };
    if (GrabaCargaValor(direccion, &configurado, flujo)) return falla();
    if (!direccion) configurado = configurado != 0 ? 1 : 0;
    if (!configurado) return 0;
    // The count, then a word telling whether the routes follow (none for an empty bank).
    uint32_t n = uint32_t(rutas.size());
    uint32_t presentes = rutas.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &n, flujo) || GrabaCargaValor(direccion, &presentes, flujo)) return falla();
    if (!direccion) {
        if (presentes == 0 && n != 0) {
            Avisa("a saved route bank counts routes it does not hold");
            return falla();
        }
        if (presentes == 0) n = 0;
        if (!CuentaCabe(n, MAX_RUTAS, MINIMO_RUTA, flujo)) {
            Avisa("a saved route bank holds more routes than its block");
            return falla();
        }
        for (uint32_t i = 0; i < n; ++i) rutas.push_back(std::make_unique<Ruta>());
    }
    for (auto& r : rutas)
        if (r->GrabaCarga(direccion, flujo)) return falla();
    // The default route by its name, as a counted text (empty without one).
    char nombreDefecto[TAM_NOMBRE_RUTA] = {};
    if (direccion && porDefecto != nullptr)
        std::memcpy(nombreDefecto, porDefecto->GetNombre(), strnlen(porDefecto->GetNombre(), TAM_NOMBRE_RUTA - 1));
    if (GrabaCargaValor(direccion, &asignada, flujo) ||
        GrabaCargaCadena(direccion, nombreDefecto, TAM_NOMBRE_RUTA, flujo))
        return falla();
    if (direccion) return 0;
    asignada = asignada != 0 ? 1 : 0;
    porDefecto = BuscaRutaGuardada(nombreDefecto);
    return 0;
}

int32_t BancoRutas::SerializaCursor(int32_t direccion, FlujoGrabaCarga* flujo, CursorRuta& cursor)
{
    char nombre[TAM_NOMBRE_RUTA] = {};
    if (direccion && cursor.ruta != nullptr) std::memcpy(nombre, cursor.ruta->GetNombre(), TAM_NOMBRE_RUTA);
    if (GrabaCargaNombreRuta(direccion, nombre, flujo)) return 1;
    if (direccion) return 0;
    cursor.ruta = nullptr;
    if (nombre[0] == '\0') return 0;
    if (asignada) {
        MundoGrabaCarga* mundo = GetMundoGrabaCarga();
        cursor.ruta = mundo != nullptr ? mundo->BuscaRuta(nombre) : nullptr;
        return 0;
    }
    cursor.ruta = BuscaRutaGuardada(nombre);
    return 0;
}

Ruta* BancoRutas::BuscaRutaGuardada(const char* nombre) const
{
    if (nombre[0] == '\0') return nullptr;
    // The route saved is the first of its exact name (the reader and the look-ups by name always
    // take the first): a match without regard to case alone could be another route.
    if (Ruta* exacta = BuscaRuta(nombre)) return exacta;
    Ruta* ruta = nullptr;
    for (const auto& r : rutas)
        if (IgualesSinMayusculas(r->GetNombre(), nombre)) ruta = r.get();
    return ruta;
}
