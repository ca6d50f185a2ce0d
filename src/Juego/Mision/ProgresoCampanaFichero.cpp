// A profile's record in the profiles file, its code tables and its kind marks.
#include "Juego/Mision/ProgresoCampana.h"

#include <string>

#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/PerfilesFlujo.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CompararTextos.h"
#include "platform/Plataforma.h"

using namespace flujo_perfiles;

namespace {

// The campaign's fixed rows first; the project's own missions (the demo's) after them.
const std::vector<const char*> kTablaFicheros = {"TU01", "TU02", "SB_NOCTURNA", "TU01A", "SB", "ECL", "HL", "TU04",
                                                 "BU", "ITK", "KW", "TU01J", "IS", "TU05", "PT", "SH", "QZ", "CZ", "TK",
                                                 "PA", "TU03",
                                                 // The project's missions.
                                                 "DEMO", "DEMO_NOCHE", "DEMO_EXTRA"};
const std::vector<const char*> kTablaCarpetas = {"TU01", "TU02", "SB", "ECL", "TU04", "TK", "TU05", "SH", "PA", "HL",
                                                 "BU", "KW", "IS", "PT", "QZ", "CZ", "TU03",
                                                 // The project's missions.
                                                 "DEMO", "DEMO_NOCHE"};

int32_t Fila(const std::vector<const char*>& tabla, const char* nombre)
{
    for (size_t i = 0; i < tabla.size(); ++i)
        if (IgualesSinMayusculas(tabla[i], nombre)) return static_cast<int32_t>(i);
    return -1;
}

bool FilaValida(const std::vector<const char*>& tabla, int32_t fila)
{
    return fila >= 0 && static_cast<size_t>(fila) < tabla.size();
}

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("profiles: " + texto + "\n").c_str()); }

bool LeeTriple(Fichero* flujo, std::array<int32_t, 3>& valores)
{
    for (int32_t& v : valores)
        if (!LeeEntero(flujo, v)) return false;
    return true;
}

bool EscribeTriple(Fichero* flujo, const std::array<int32_t, 3>& valores)
{
    for (int32_t v : valores)
        if (!EscribeEntero(flujo, v)) return false;
    return true;
}

// Fourteen triples: nine statistics, the bonus, the counter and the three best times.
bool LeeValores(Fichero* flujo, ResultadoMision& r)
{
    for (auto& e : r.estadisticas)
        if (!LeeTriple(flujo, e)) return false;
    if (!LeeTriple(flujo, r.bonificacion) || !LeeTriple(flujo, r.contador)) return false;
    for (auto& t : r.mejorTiempo)
        if (!LeeTriple(flujo, t)) return false;
    return LeeTriple(flujo, r.estado);
}

bool EscribeValores(Fichero* flujo, const ResultadoMision& r, bool primera)
{
    for (const auto& e : r.estadisticas)
        if (!EscribeTriple(flujo, e)) return false;
    if (!EscribeTriple(flujo, r.bonificacion) || !EscribeTriple(flujo, r.contador)) return false;
    for (const auto& t : r.mejorTiempo)
        if (!EscribeTriple(flujo, t)) return false;
    return EscribeTriple(flujo, primera ? std::array<int32_t, 3>{1, 1, 1} : r.estado);
}

// The smallest record of a slot: three empty texts.
constexpr int64_t kBytesMinimosRanura = 12;

}  // namespace

const std::vector<const char*>& GetTablaFicherosMision() { return kTablaFicheros; }
const std::vector<const char*>& GetTablaCarpetasMision() { return kTablaCarpetas; }
int32_t GetFilaFicheroMision(const char* nombre) { return Fila(kTablaFicheros, nombre); }
int32_t GetFilaCarpetaMision(const char* nombre) { return Fila(kTablaCarpetas, nombre); }

int32_t ProgresoCampana::Lee(Fichero* flujo, const char* nombreFichero)
{
    Libera();
    if (flujo == nullptr || !LeeEntero(flujo, id)) {
        Libera();
        return LECTURA_DANADA;
    }
    if (id == -1) {
        cargado = true;
        return 0;
    }
    // A result naming a row outside the tables is refused once the whole record has been read, so
    // that the stream stands at the next record and the other profiles still load.
    std::string rechazo;
    const auto falla = [&] {
        Libera();
        return LECTURA_DANADA;
    };
    if (!LeeTexto(flujo, nombre) || !nombre) return falla();
    if (!LeeEntero(flujo, dificultadPerfil) || !LeeTriple(flujo, totalActual)) return falla();
    totalAnterior = totalActual;

    int32_t numResultados = 0;
    if (!LeeCuenta(flujo, numResultados, ResultadoMision::TAMANO_FICHERO)) return falla();
    for (int32_t i = 0; i < numResultados; ++i) {
        int32_t filaFichero = -1, filaCarpeta = -1;
        auto r = std::make_unique<ResultadoMision>();
        if (!LeeEntero(flujo, filaFichero) || !LeeEntero(flujo, filaCarpeta) || !LeeValores(flujo, *r)) return falla();
        if (!FilaValida(kTablaFicheros, filaFichero) || !FilaValida(kTablaCarpetas, filaCarpeta)) {
            if (rechazo.empty())
                rechazo = std::string(nombreFichero ? nombreFichero : "") + ": profile " + std::to_string(id) +
                          ", result " + std::to_string(i) + ": the row " +
                          std::to_string(FilaValida(kTablaFicheros, filaFichero) ? filaCarpeta : filaFichero) +
                          " is in no code table; the profile is not loaded";
            continue;
        }
        r->ficheroMision = kTablaFicheros[size_t(filaFichero)];
        r->carpeta = kTablaCarpetas[size_t(filaCarpeta)];
        CreaResultadoLeido(std::move(r));
    }
    if (numResultados == 0) AbrePrimeraMision();
    ActualizaDisponibles();

    if (!LeeMarcas(flujo)) return falla();
    if (!LeeTexto(flujo, textoRedB) || !LeeTexto(flujo, textoRedA)) return falla();
    if (!textoRedB) textoRedB = "-";
    if (!textoRedA) textoRedA = "-";

    int32_t numRanuras = 0;
    if (!LeeCuenta(flujo, numRanuras, kBytesMinimosRanura)) return falla();
    for (int32_t i = 0; i < numRanuras; ++i) {
        RanuraPartida ranura;
        if (!LeeTexto(flujo, ranura.descripcion) || !LeeTexto(flujo, ranura.hora) || !LeeTexto(flujo, ranura.fecha))
            return falla();
        ranuras.push_back(std::move(ranura));
    }
    if (!rechazo.empty()) {
        Avisa(rechazo);
        Libera();
        return LECTURA_RECHAZADA;
    }
    cargado = true;
    return 0;
}

bool ProgresoCampana::Graba(Fichero* flujo, bool activo)
{
    if (flujo == nullptr || !EscribeEntero(flujo, id)) return false;
    if (id == -1) return true;
    // A name must have at least one character to read back: a cleared one is kept as "-".
    if (!EscribeTexto(flujo, nombre && !nombre->empty() ? nombre : std::optional<std::string>("-"))) return false;
    if (!EscribeEntero(flujo, dificultadPerfil) || !EscribeTriple(flujo, totalActual)) return false;

    // A result whose mission is in no code table cannot be stored: it would make the whole
    // profile unreadable. It is left out of the file, with a message.
    std::vector<const ResultadoMision*> guardables;
    for (const auto& r : resultados) {
        if (GetFilaFicheroMision(r->ficheroMision.c_str()) == -1 || GetFilaCarpetaMision(r->carpeta.c_str()) == -1) {
            Avisa("profile " + std::to_string(id) + ": the result of mission " + r->ficheroMision + " (folder " +
                  r->carpeta + ") has no row in the code tables and is not written");
            continue;
        }
        guardables.push_back(r.get());
    }
    if (!EscribeEntero(flujo, static_cast<int32_t>(guardables.size()))) return false;
    for (const ResultadoMision* r : guardables) {
        if (!EscribeEntero(flujo, GetFilaFicheroMision(r->ficheroMision.c_str())) ||
            !EscribeEntero(flujo, GetFilaCarpetaMision(r->carpeta.c_str())) ||
            !EscribeValores(flujo, *r, IndiceEnLista(*r) == 0))
            return false;
    }
    if (!GrabaMarcas(flujo, activo)) return false;
    if (!textoRedB) textoRedB = "-";
    if (!textoRedA) textoRedA = "-";
    if (!EscribeTexto(flujo, textoRedB) || !EscribeTexto(flujo, textoRedA)) return false;
    if (!EscribeEntero(flujo, GetNumRanuras())) return false;
    for (const RanuraPartida& ranura : ranuras)
        if (!EscribeTexto(flujo, ranura.descripcion) || !EscribeTexto(flujo, ranura.hora) ||
            !EscribeTexto(flujo, ranura.fecha))
            return false;
    return true;
}

// ---- Kind marks ----------------------------------------------------------------------------------

bool ProgresoCampana::GrabaMarcas(Fichero* flujo, bool activo)
{
    // Only the active profile plays in the running world: it takes the world's marks. Every other
    // profile keeps the marks it had.
    if (activo && g_Mundo != nullptr) {
        marcasTipos.assign(NUM_PALABRAS_MARCAS, 0);
        for (int32_t tipo = 0; tipo < NUM_TIPOS_MARCADOS; ++tipo)
            if (g_Mundo->IsTipoBichoMarcado(tipo)) marcasTipos[size_t(tipo / 32)] |= 1u << (tipo % 32);
    }
    if (!EscribeEntero(flujo, GetNumMarcas())) return false;
    for (uint32_t palabra : marcasTipos)
        if (!EscribeEntero(flujo, static_cast<int32_t>(palabra))) return false;
    return true;
}

bool ProgresoCampana::LeeMarcas(Fichero* flujo)
{
    marcasTipos.clear();
    int32_t cuenta = 0;
    if (!LeeCuenta(flujo, cuenta, 4)) return false;
    marcasTipos.resize(size_t(cuenta));
    for (uint32_t& palabra : marcasTipos) {
        int32_t valor = 0;
        if (!LeeEntero(flujo, valor)) return false;
        palabra = static_cast<uint32_t>(valor);
    }
    return true;
}

bool ProgresoCampana::IsMarcado(int32_t tipo) const
{
    if (tipo < 0 || tipo >= NUM_TIPOS_MARCADOS || size_t(tipo / 32) >= marcasTipos.size()) return false;
    return (marcasTipos[size_t(tipo / 32)] >> (tipo % 32) & 1u) != 0;
}

void ProgresoCampana::AplicaMarcas() const
{
    if (g_Mundo == nullptr) return;
    for (int32_t tipo = 0; tipo < NUM_TIPOS_MARCADOS; ++tipo)
        if (IsMarcado(tipo)) g_Mundo->PonTipoBichoMarcado(tipo);
}
