// The simple save file: a compressed stream holding the mission's names, the camera record and
// one chunk per bicho with its name and position record.
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/CompresorFlujo.h"
#include "data/DescompresorFlujo.h"
#include "data/GrabaCargaFichero.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"

namespace {

constexpr uint32_t kTamBuffer = 1024;
constexpr uint32_t kTamNombreBicho = 32;
// No simple save comes near this; a stream that decodes to more is damaged.
constexpr size_t kMaxContenido = 32u << 20;

void CopiaTexto(char* destino, const char* origen)
{
    std::memset(destino, 0, PartidaSencilla::kTamTexto);
    if (origen != nullptr)
        for (uint32_t i = 0; i + 1 < PartidaSencilla::kTamTexto && origen[i] != '\0'; ++i) destino[i] = origen[i];
}

// Reads the whole content, so that a damaged file is refused before anything is loaded.
bool LeeContenido(Fichero* fichero, std::vector<uint8_t>& contenido)
{
    DescompresorFlujo lector;
    if (lector.Abre(fichero) != 0) return false;
    uint8_t trozo[32768];
    for (;;) {
        const uint32_t n = lector.Lee(trozo, sizeof trozo);
        contenido.insert(contenido.end(), trozo, trozo + n);
        if (contenido.size() > kMaxContenido) return false;
        if (n < sizeof trozo) break;
    }
    return lector.IsFin();
}

// Walks the content with bounds checks.
class Lector {
public:
    explicit Lector(const std::vector<uint8_t>& d) : datos(d) {}
    const uint8_t* Toma(size_t n)
    {
        if (datos.size() - pos < n) return nullptr;
        const uint8_t* p = datos.data() + pos;
        pos += n;
        return p;
    }

private:
    const std::vector<uint8_t>& datos;
    size_t pos = 0;
};

struct Trozo {
    char nombre[kTamNombreBicho];
    const uint8_t* registro;
    uint32_t tamano;
};

}  // namespace

int32_t SesionJugador::EscribeSencilla(CompresorFlujo& c, PartidaSencilla& partida)
{
    const uint8_t marca = 0;
    c.Escribe(&marca, 1);
    CopiaTexto(partida.fichero, mision->GetFicheroMision());
    CopiaTexto(partida.carpeta, mision->GetCarpetaMision());
    c.Escribe(partida.fichero, PartidaSencilla::kTamTexto);
    c.Escribe(partida.carpeta, PartidaSencilla::kTamTexto);

    uint8_t buffer[kTamBuffer] = {};
    const uint32_t camara = std::min<uint32_t>(mision->GetVistaCamara(buffer), 255);
    const auto n = static_cast<uint8_t>(camara);
    c.Escribe(&n, 1);
    if (n > 0) c.Escribe(buffer, n);

    for (int32_t i = 0; i < mision->GetNumBichos(); ++i) {
        Bicho* b = mision->GetBicho(i);
        if (b == nullptr) continue;
        std::memset(buffer, 0, sizeof buffer);
        const uint32_t m = std::min<uint32_t>(mision->GetPosicionCompleta(b, buffer), 255);
        if (m == 0) continue;
        char nombre[kTamNombreBicho] = {};
        mision->GetNombreBicho(b, nombre);
        const auto m8 = static_cast<uint8_t>(m);
        c.Escribe(&m8, 1);
        c.Escribe(nombre, kTamNombreBicho);
        c.Escribe(buffer, m);
    }
    const uint8_t fin = 0;
    c.Escribe(&fin, 1);
    return c.Termina();
}

int32_t SesionJugador::GrabaPartidaSencilla(const char* nombre)
{
    SistemaFicheros* s = GetSistema();
    if (s == nullptr || mision == nullptr || !mision->HayMision()) return 1;
    if (aplicacion) aplicacion->SetCursorVisible(false);
    if (campana) campana->EmpiezaPantallaCarga(2);
    PartidaSencilla partida;
    partida.enUso = true;
    const int32_t r = GrabaFicheroSeguro(*s, nombre, [&](Fichero* f) {
        CompresorFlujo compresor;
        if (compresor.Abre(f) != 0) return 1;
        return EscribeSencilla(compresor, partida);
    });
    if (campana) campana->TerminaPantallaCarga();
    if (aplicacion) aplicacion->SetCursorVisible(true);
    return r;
}

int32_t SesionJugador::CargaPartidaSencilla(PartidaSencilla& partida, const char* nombre)
{
    SistemaFicheros* s = GetSistema();
    if (s == nullptr || mision == nullptr) return 1;
    Fichero* fichero = s->Abre(nombre, MODO_LECTURA);
    if (fichero == nullptr) return 1;
    std::vector<uint8_t> contenido;
    const bool leido = LeeContenido(fichero, contenido);
    s->CierraFichero(fichero);
    if (!leido) return 1;

    // Every part is checked before the mission is touched.
    Lector l(contenido);
    const uint8_t* cabecera = l.Toma(1 + 2 * PartidaSencilla::kTamTexto);
    if (cabecera == nullptr) return 1;
    std::memcpy(partida.fichero, cabecera + 1, PartidaSencilla::kTamTexto);
    std::memcpy(partida.carpeta, cabecera + 1 + PartidaSencilla::kTamTexto, PartidaSencilla::kTamTexto);
    if (!std::memchr(partida.fichero, 0, PartidaSencilla::kTamTexto) ||
        !std::memchr(partida.carpeta, 0, PartidaSencilla::kTamTexto))
        return 1;
    const uint8_t* n = l.Toma(1);
    const uint8_t* camara = n ? l.Toma(*n) : nullptr;
    if (n == nullptr || camara == nullptr) return 1;
    std::vector<Trozo> trozos;
    for (;;) {
        const uint8_t* m = l.Toma(1);
        if (m == nullptr) return 1;
        if (*m == 0) break;
        const uint8_t* nombreBicho = l.Toma(kTamNombreBicho);
        const uint8_t* registro = nombreBicho ? l.Toma(*m) : nullptr;
        if (registro == nullptr) return 1;
        Trozo t{};
        std::memcpy(t.nombre, nombreBicho, kTamNombreBicho);
        t.nombre[kTamNombreBicho - 1] = '\0';
        t.registro = registro;
        t.tamano = *m;
        trozos.push_back(t);
    }

    const int32_t r = mision->CargaMision(partida.carpeta, partida.fichero);
    if (r != 0) return r;
    if (*n > 0) mision->SetVistaCamara(camara, *n);
    for (const Trozo& t : trozos)
        if (Bicho* b = mision->BuscaBicho(t.nombre)) mision->SetPosicionCompleta(b, t.registro, t.tamano);
    return 0;
}
