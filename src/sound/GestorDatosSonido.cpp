#include "sound/GestorDatosSonido.h"

#include <cctype>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

GestorDatosSonido* g_GestorDatosSonido = nullptr;

namespace {

constexpr const char* kSemilla = "ELEARROBA";
constexpr int32_t kColumnas = 3;
constexpr int32_t kAnchoColumna = 216;
constexpr int32_t kAltoLinea = 16;
constexpr size_t kNombreEnTabla = 13;

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion((texto + "\n").c_str()); }

}  // namespace

std::string TextoCodigoSonido(uint32_t codigo)
{
    std::string texto(4, ' ');
    for (int i = 0; i < 4; ++i) texto[size_t(i)] = static_cast<char>((codigo >> (24 - 8 * i)) & 0xFF);
    return texto;
}

bool GestorDatosSonido::IsCodigoValido(const char* c)
{
    if (c == nullptr) return false;
    for (int i = 0; i < 4; ++i)
        if (!std::isalnum(static_cast<unsigned char>(c[i]))) return false;
    return true;
}

uint32_t GestorDatosSonido::Codigo(const char* c)
{
    uint32_t codigo = 0;
    for (int i = 0; i < 4; ++i) codigo = codigo << 8 | static_cast<unsigned char>(c[i]);
    return codigo;
}

int32_t GestorDatosSonido::Cubeta(uint32_t codigo)
{
    const uint32_t suma = (codigo & 0xFF) + (codigo >> 8 & 0xFF) + (codigo >> 16 & 0xFF) + (codigo >> 24);
    return static_cast<int32_t>(suma % NUM_CUBETAS);
}

int32_t GestorDatosSonido::GuardaCarpeta(const char* carpeta, std::string& destino)
{
    std::string texto = carpeta != nullptr ? carpeta : "";
    if (texto.empty() || texto.back() != '\\') texto += '\\';
    if (texto.size() > LONGITUD_CARPETA) {
        Avisa("sound folder longer than 259 characters: " + texto);
        return 1;
    }
    destino = texto;
    return 0;
}

int32_t GestorDatosSonido::SetCarpetaSonidos(const char* carpeta) { return GuardaCarpeta(carpeta, carpetaSonidos); }
int32_t GestorDatosSonido::SetCarpetaStream(const char* carpeta) { return GuardaCarpeta(carpeta, carpetaStream); }

int32_t GestorDatosSonido::Inicializa(const char* sonidos, const char* streams)
{
    Libera();
    numCargados = numRegistrados = 0;
    if (GuardaCarpeta(sonidos, carpetaSonidos) != 0 || GuardaCarpeta(streams, carpetaStream) != 0) return 1;
    generador.Siembra(kSemilla);
    if (LeeLista() != 0) return 1;
    inicializado = true;
    return 0;
}

void GestorDatosSonido::Libera()
{
    for (auto& cubeta : cubetas) cubeta.clear();
    numCargados = 0;
    inicializado = false;
}

int32_t GestorDatosSonido::LeeLista()
{
    const std::string ruta = carpetaSonidos + NOMBRE_LISTA;
    Fichero* f = g_SistemaFicheros != nullptr ? g_SistemaFicheros->Abre(ruta.c_str(), MODO_LECTURA) : nullptr;
    if (f == nullptr) {
        Avisa("cannot open the sound list " + ruta);
        return 1;
    }
    std::vector<char> texto;
    const int32_t tamano = f->Tamano();
    try {
        texto.assign(size_t(std::max(tamano, 0)) + 1, '\0');
    } catch (const std::bad_alloc&) {
        g_SistemaFicheros->CierraFichero(f);
        Avisa("no memory for the sound list " + ruta);
        return 1;
    }
    const int32_t leidos = tamano > 0 ? std::max(f->Lee(texto.data(), tamano), 0) : 0;
    g_SistemaFicheros->CierraFichero(f);
    // The text ends at its first NUL or where the reading stopped.
    AnalizaLista(texto.data(), std::strlen(texto.data()) < size_t(leidos) ? std::strlen(texto.data()) : size_t(leidos));
    return 0;
}

std::string GestorDatosSonido::AceptaNombre(uint32_t codigo, std::string nombre) const
{
    if (nombre.empty()) return nombre;
    std::string entrada = NOMBRE_LISTA;
    entrada += ": entry ";
    entrada += TextoCodigoSonido(codigo);
    entrada += ": the name \"";
    if (nombre.size() > LONGITUD_NOMBRE) {
        Avisa(entrada + nombre + "\" is longer than 35 characters; refused");
        return {};
    }
    if (!IsNombreDatosSeguro(nombre.c_str())) {
        Avisa(entrada + nombre + "\" leaves the sound folder; refused");
        return {};
    }
    return nombre;
}

void GestorDatosSonido::AnalizaLista(const char* t, size_t n)
{
    size_t i = 0;
    const auto saltaEspacios = [&] {
        while (i < n && t[i] == ' ') ++i;
    };
    while (true) {
        while (i < n && t[i] != '*') ++i;
        if (i >= n) return;
        ++i;
        saltaEspacios();
        if (n - i < 4) return;
        if (!IsCodigoValido(t + i)) {
            i += 4;
            continue;
        }
        const uint32_t codigo = Codigo(t + i);
        i += 4;
        saltaEspacios();
        std::vector<std::string> nombres;
        while (i < n && t[i] != '\r') {
            const size_t inicio = i;
            while (i < n && t[i] != ' ' && t[i] != '\r') ++i;
            std::string nombre(t + inicio, i - inicio);
            if (const size_t punto = nombre.find('.'); punto != std::string::npos) nombre.resize(punto);
            nombres.push_back(nombre);
            saltaEspacios();
        }
        RegistraEntrada(codigo, nombres);
    }
}

EntradaSonido* GestorDatosSonido::RegistraEntrada(uint32_t codigo, const std::vector<std::string>& nombres)
{
    auto entrada = std::make_unique<EntradaSonido>();
    entrada->codigo = codigo;
    for (const auto& nombre : nombres) entrada->nombres.push_back(AceptaNombre(codigo, nombre));
    numRegistrados += static_cast<int32_t>(nombres.size());
    auto& cubeta = cubetas[size_t(Cubeta(codigo))];
    cubeta.push_back(std::move(entrada));
    return cubeta.back().get();
}

EntradaSonido* GestorDatosSonido::BuscaEntrada(uint32_t codigo)
{
    for (auto& entrada : cubetas[size_t(Cubeta(codigo))])
        if (entrada->codigo == codigo) return entrada.get();
    return nullptr;
}

// The sound files never count in the network game's read checksum.
void GestorDatosSonido::CargaEntrada(EntradaSonido& entrada)
{
    try {
        entrada.variantes.clear();
        entrada.variantes.resize(entrada.nombres.size());
    } catch (const std::bad_alloc&) {
        return;
    }
    entrada.numVariantes = static_cast<int32_t>(entrada.nombres.size());
    SistemaFicheros* sistema = g_SistemaFicheros;
    if (sistema != nullptr) {
        sistema->checksumGuardado = sistema->checksumActivo;
        sistema->checksumActivo = false;
    }
    size_t libre = 0;
    for (const auto& nombre : entrada.nombres) {
        if (nombre.empty()) continue;
        auto datos = std::make_unique<DatosSonido>();
        if (datos->Carga((carpetaSonidos + nombre).c_str(), entrada.codigo) != 0) continue;
        entrada.variantes[libre++] = std::move(datos);
        ++numCargados;
    }
    if (sistema != nullptr) sistema->checksumActivo = sistema->checksumGuardado;
}

const DatosSonido* GestorDatosSonido::GetDatos(uint32_t codigo)
{
    EntradaSonido* entrada = BuscaEntrada(codigo);
    if (entrada == nullptr) return nullptr;
    if (entrada->numVariantes == 0) CargaEntrada(*entrada);
    const int32_t n = entrada->numVariantes;
    if (n == 0) return nullptr;
    int32_t i = 0;
    if (n > 1) {
        i = generador.Siguiente() % n;
        if (i == entrada->ultimaVariante) i = i == n - 1 ? 0 : i + 1;
    }
    entrada->ultimaVariante = i;
    return entrada->variantes[size_t(i)].get();
}

void GestorDatosSonido::Precarga(uint32_t codigo)
{
    EntradaSonido* entrada = BuscaEntrada(codigo);
    if (entrada != nullptr && entrada->numVariantes == 0) CargaEntrada(*entrada);
}

void GestorDatosSonido::DescargaTodo()
{
    for (auto& cubeta : cubetas)
        for (auto& entrada : cubeta) {
            entrada->variantes.clear();
            entrada->numVariantes = 0;
        }
    numCargados = 0;
}

const char* GestorDatosSonido::GetNombreArchivo(uint32_t codigo)
{
    EntradaSonido* entrada = BuscaEntrada(codigo);
    if (entrada == nullptr || entrada->nombres.empty()) return nullptr;
    return entrada->nombres.front().c_str();
}

// Three entries a row, bucket by bucket: the code and first file name, then the first variant's
// length in red when loaded, dashes in green when not; an entry none of whose files loaded shows
// "  VACIO" in red. The totals go on the first line.
int32_t GestorDatosSonido::PintaEstado(GELienzo& lienzo, int32_t y)
{
    if (!inicializado) {
        lienzo.PintaTextoDebugF(5, 60, lienzo.GetColor(255, 0, 0), 0, "%s", "GESTOR DATOS SONIDO NO INICIALIZADO");
        return 76;
    }
    const uint32_t rojo = lienzo.GetColor(255, 0, 0), verde = lienzo.GetColor(0, 255, 0);
    int32_t columna = 0, fila = y, total = 0;
    for (const auto& cubeta : cubetas)
        for (const auto& entrada : cubeta) {
            if (columna == 0) fila += kAltoLinea;
            const int32_t x = kAnchoColumna * columna + 5;
            const std::string nombre =
                entrada->nombres.empty() ? "" : entrada->nombres.front().substr(0, kNombreEnTabla);
            const bool cargado = entrada->numVariantes > 0;
            const DatosSonido* primera = cargado ? entrada->variantes.front().get() : nullptr;
            lienzo.PintaTextoDebugF(x, fila, cargado ? rojo : verde, 0, "%s %s",
                                    TextoCodigoSonido(entrada->codigo).c_str(), nombre.c_str());
            char largo[16];
            if (primera != nullptr) {
                std::snprintf(largo, sizeof largo, "%7d", static_cast<int>(primera->longitud));
                total += static_cast<int32_t>(primera->longitud);
            } else {
                std::snprintf(largo, sizeof largo, "%s", cargado ? "  VACIO" : "-------");
            }
            lienzo.PintaTextoDebugF(x + 144, fila, cargado ? rojo : verde, 0, "%s", largo);
            columna = (columna + 1) % kColumnas;
        }
    lienzo.PintaTextoDebugF(5, y, lienzo.GetColor(0, 255, 255), 0,
                            "Sonidos Registrados: %d  Sonidos Cargados: %d  Total Memoria Usada: %d", numRegistrados,
                            numCargados, total);
    return fila + 2 * kAltoLinea;
}
