#include "sound/LectorWav.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "data/Fichero.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "sound/DatosSonido.h"

namespace {

constexpr uint32_t kTamanoFormato = 16;
constexpr uint32_t kCabeceraSmpl = 36;
constexpr uint32_t kRegistroBucle = 24;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool Es(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// Whole bytes read, or false.
bool LeeTodo(Fichero* f, void* destino, int32_t n) { return f->Lee(destino, n) == n; }

}  // namespace

LectorWav::LectorWav(LectorWav&& otro) noexcept
    : fichero(std::exchange(otro.fichero, nullptr)), offsetDatos(otro.offsetDatos), nombre(std::move(otro.nombre)),
      mensaje(std::move(otro.mensaje))
{}

LectorWav& LectorWav::operator=(LectorWav&& otro) noexcept
{
    if (this != &otro) {
        Cierra();
        fichero = std::exchange(otro.fichero, nullptr);
        offsetDatos = otro.offsetDatos;
        nombre = std::move(otro.nombre);
        mensaje = std::move(otro.mensaje);
    }
    return *this;
}

void LectorWav::Cierra()
{
    if (fichero == nullptr) return;
    fichero->Cierra();
    delete fichero;
    fichero = nullptr;
}

void LectorWav::Avisa(const std::string& texto)
{
    mensaje = texto;
    plataforma::SalidaDepuracion(("WAV " + nombre + ": " + texto + "\n").c_str());
}

int32_t LectorWav::Falla(const char* texto)
{
    Avisa(texto);
    Cierra();
    return 1;
}

int32_t LectorWav::Abre(const char* pedido, DatosSonido& datos)
{
    Cierra();
    mensaje.clear();
    std::string ruta = pedido != nullptr ? pedido : "";
    for (char& c : ruta)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (ruta.find(".WAV") == std::string::npos) ruta += ".WAV";
    nombre = ruta;
    if (ruta.size() > LONGITUD_RUTA) return Falla("the path is too long");
    Fichero* f = g_SistemaFicheros != nullptr ? g_SistemaFicheros->Abre(ruta.c_str(), MODO_LECTURA) : nullptr;
    if (f == nullptr) return 1;  // a missing file is not malformed: nothing to say
    return AbreFichero(f, datos, ruta.c_str());
}

int32_t LectorWav::AbreFichero(Fichero* flujo, DatosSonido& datos, const char* ruta)
{
    Cierra();
    mensaje.clear();
    nombre = ruta != nullptr ? ruta : "";
    fichero = flujo;
    if (fichero == nullptr) return 1;
    uint8_t riff[12];
    if (!LeeTodo(fichero, riff, sizeof riff) || !Es(riff, "RIFF") || !Es(riff + 8, "WAVE"))
        return Falla("not a RIFF WAVE file");
    if (LeeFormato(datos) != 0) return 1;
    datos.inicioBucle = 0;
    if (BuscaDatos(datos) != 0) return 1;
    if (fichero->Busca(static_cast<int32_t>(offsetDatos), BUSCA_INICIO) != 0) return Falla("cannot seek to the data");
    return 0;
}

// The first chunk must be the PCM format.
int32_t LectorWav::LeeFormato(DatosSonido& datos)
{
    uint8_t cabecera[8];
    if (!LeeTodo(fichero, cabecera, sizeof cabecera) || !Es(cabecera, "fmt "))
        return Falla("the first chunk is not \"fmt \"");
    const uint32_t tamano = U32(cabecera + 4);
    uint8_t formato[kTamanoFormato];
    if (tamano < kTamanoFormato || !LeeTodo(fichero, formato, sizeof formato))
        return Falla("the \"fmt \" chunk is shorter than 16 bytes");
    datos.canales = U16(formato + 2);
    datos.frecuencia = U32(formato + 4);
    datos.bits = U16(formato + 14);
    if (!plataforma::IsFormatoVozValido(datos.GetFormato())) {
        char texto[128];
        std::snprintf(texto, sizeof texto, "unsupported format: %u bits, %u channels, %u Hz", datos.bits, datos.canales,
                      datos.frecuencia);
        return Falla(texto);
    }
    const int64_t resto = int64_t(tamano) - kTamanoFormato + (tamano & 1);
    const int64_t destino = int64_t(fichero->Posicion()) + resto;
    if (destino > fichero->Tamano() || fichero->Busca(static_cast<int32_t>(destino), BUSCA_INICIO) != 0)
        return Falla("the \"fmt \" chunk runs past the end of the file");
    return 0;
}

// Chunks are skipped up to "data"; the search ends at the end of the file.
int32_t LectorWav::BuscaDatos(DatosSonido& datos)
{
    const int64_t tamanoFichero = fichero->Tamano();
    uint8_t cabecera[8];
    while (true) {
        if (!LeeTodo(fichero, cabecera, sizeof cabecera)) return Falla("no \"data\" chunk");
        const uint32_t tamano = U32(cabecera + 4);
        const int64_t inicio = fichero->Posicion();
        if (Es(cabecera, "data")) {
            offsetDatos = static_cast<uint32_t>(inicio);
            const uint32_t presentes = static_cast<uint32_t>(tamanoFichero - inicio);
            datos.longitud = std::min(tamano, presentes);
            if (datos.longitud < tamano)
                Avisa("the \"data\" chunk says " + std::to_string(tamano) + " bytes; only " +
                      std::to_string(presentes) + " are there");
            if (datos.longitud < datos.BytesPorMuestra()) return Falla("the \"data\" chunk holds no sound");
            LeeBucle(datos, tamano);
            return 0;
        }
        const int64_t siguiente = inicio + int64_t(tamano) + (tamano & 1);
        if (siguiente > tamanoFichero || fichero->Busca(static_cast<int32_t>(siguiente), BUSCA_INICIO) != 0)
            return Falla("no \"data\" chunk");
    }
}

// The chunk right after the data may be a "smpl" chunk; of its loops only a single one is used.
void LectorWav::LeeBucle(DatosSonido& datos, uint32_t tamanoDeclarado)
{
    const int64_t despues = int64_t(offsetDatos) + tamanoDeclarado + (tamanoDeclarado & 1);
    uint8_t cabecera[8];
    if (despues + 8 > fichero->Tamano() || fichero->Busca(static_cast<int32_t>(despues), BUSCA_INICIO) != 0 ||
        !LeeTodo(fichero, cabecera, sizeof cabecera) || !Es(cabecera, "smpl"))
        return;
    const uint32_t tamano = U32(cabecera + 4);
    uint8_t smpl[kCabeceraSmpl];
    if (tamano < kCabeceraSmpl || !LeeTodo(fichero, smpl, sizeof smpl)) {
        Avisa("the \"smpl\" chunk is cut short; the sound plays unlooped");
        return;
    }
    const uint32_t bucles = U32(smpl + 28);
    if (bucles != 1) return;
    uint8_t registro[kRegistroBucle];
    if (tamano < kCabeceraSmpl + kRegistroBucle || !LeeTodo(fichero, registro, sizeof registro)) {
        Avisa("the \"smpl\" loop is cut short; the sound plays unlooped");
        return;
    }
    const uint64_t muestra = datos.BytesPorMuestra();
    const uint64_t inicio = U32(registro + 8);
    const uint64_t fin = U32(registro + 12);
    if (inicio > fin) {
        Avisa("the \"smpl\" loop starts after its end; the sound plays unlooped");
        return;
    }
    if ((fin + 1) * muestra > datos.longitud) {
        Avisa("the \"smpl\" loop ends past the sound data; the sound plays unlooped");
        return;
    }
    // The data after the loop's last frame is dropped.
    datos.longitud = static_cast<uint32_t>((fin + 1) * muestra);
    datos.inicioBucle = static_cast<uint32_t>(inicio * muestra);
}

int32_t LectorWav::Lee(void* destino, uint32_t n)
{
    if (fichero == nullptr || destino == nullptr || n == 0) return 0;
    return std::max(fichero->Lee(destino, static_cast<int32_t>(std::min<uint32_t>(n, INT32_MAX))), 0);
}

int32_t LectorWav::Busca(uint32_t n)
{
    if (fichero == nullptr) return 1;
    const int64_t destino = int64_t(offsetDatos) + n;
    if (destino > INT32_MAX) return 1;
    return fichero->Busca(static_cast<int32_t>(destino), BUSCA_INICIO);
}

int32_t LectorWav::GetPosicion()
{
    if (fichero == nullptr) return -1;
    return fichero->Posicion() - static_cast<int32_t>(offsetDatos);
}
