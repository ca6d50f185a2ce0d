#include "Juego/Mision/Perfiles.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/PerfilesFlujo.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "base/CompararTextos.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/GrabaCargaFichero.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

using namespace flujo_perfiles;

Perfiles* g_Perfiles = nullptr;

// The world asks for the profiles to be written when it marks a bicho kind for the first time.
void ServiciosMundo::GrabaPerfiles()
{
    if (g_Perfiles != nullptr) g_Perfiles->GrabaCambios();
}

namespace {

const std::string kNombreCompleto = std::string(Perfiles::kCarpeta) + Perfiles::kFichero;

}  // namespace

SistemaFicheros* Perfiles::GetSistema() const { return sistema != nullptr ? sistema : g_SistemaFicheros; }

int32_t Perfiles::Inicializa()
{
    Libera();
    siguienteId = 0;
    dificultad = 0;
    const int32_t leido = Lee();
    if (leido != LEIDO) {
        CreaDefecto();
        // A file that is there but was not read whole is kept beside before it is replaced; when
        // it cannot be kept, it is not written over while the program runs.
        SistemaFicheros* s = GetSistema();
        const bool conservado =
            leido == VACIO || s == nullptr ||
            GuardaCopiaIlegible(*s, kNombreCompleto.c_str(), motivo.empty() ? "it could not be read" : motivo.c_str());
        if (conservado)
            Graba();
        else
            protegido = true;
    }
    motivo.clear();
    cargado = true;
    return 0;
}

void Perfiles::Libera()
{
    progresos.clear();
    cargado = false;
    protegido = false;
}

void Perfiles::CreaDefecto()
{
    if (siguienteId < 0 || siguienteId == INT32_MAX) return;
    const char* nombre = g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("DEFA") : "DEFA";
    auto progreso = std::make_unique<ProgresoCampana>();
    progreso->Inicializa(nombre, siguienteId++);
    progresos.push_back(std::move(progreso));
}

int32_t Perfiles::Lee()
{
    SistemaFicheros* s = GetSistema();
    Fichero* fichero = s != nullptr ? s->Abre(kNombreCompleto.c_str(), MODO_LECTURA) : nullptr;
    motivo.clear();
    if (fichero == nullptr) return SIN_FICHERO;
    // The whole file into memory: it is small, and every count is then checked against what is there.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(fichero->Tamano(), 0)));
    const int32_t leidos = bytes.empty() ? 0 : fichero->Lee(bytes.data(), static_cast<int32_t>(bytes.size()));
    s->CierraFichero(fichero);
    bytes.resize(static_cast<size_t>(std::max(leidos, 0)));
    FlujoFicheroMemoria flujo(std::move(bytes));
    return LeeDe(&flujo, kNombreCompleto.c_str());
}

int32_t Perfiles::LeeDe(Fichero* flujo, const char* nombreFichero)
{
    int32_t magia = 0;
    motivo.clear();
    if (!LeeEntero(flujo, magia)) {
        motivo = "it is too short to hold a header";
        return DANADO;
    }
    if (static_cast<uint32_t>(magia) != MAGIA) {
        motivo = "it does not start with the profiles file's mark";
        return SIN_FICHERO;
    }
    const std::string fichero = nombreFichero != nullptr ? nombreFichero : "";
    int32_t resultado = LEIDO;
    int32_t valorCuenta = 0;
    if (!LeeEntero(flujo, siguienteId) || !LeeEntero(flujo, dificultad) || !LeeEntero(flujo, valorCuenta)) {
        motivo = "its header is cut short";
        return DANADO;
    }
    // The count is unsigned. Records are read while the header promises more and the file holds
    // bytes: a count larger than the records present keeps every whole record there.
    const uint32_t cuenta = static_cast<uint32_t>(valorCuenta);
    if (cuenta == 0) resultado = VACIO;
    uint32_t leidos = 0;
    bool rechazado = false;
    for (; resultado == LEIDO && leidos < cuenta; ++leidos) {
        if (Restantes(flujo) <= 0) {
            motivo = "its header counts " + std::to_string(cuenta) + " profiles and holds " +
                     std::to_string(GetNumPerfiles());
            resultado = DANADO;
            break;
        }
        const int32_t r = LeeProgreso(flujo, nombreFichero);
        if (r == ProgresoCampana::LECTURA_DANADA) {
            motivo = "profile record " + std::to_string(leidos + 1) + " of " + std::to_string(cuenta) +
                     " is damaged; the " + std::to_string(GetNumPerfiles()) + " before it are kept";
            resultado = DANADO;
        }
        // A refused profile is left out; the ones after it still load.
        if (r == ProgresoCampana::LECTURA_RECHAZADA) rechazado = true;
    }
    if (resultado == LEIDO && rechazado) {
        motivo = "a profile in it was refused";
        resultado = DANADO;
    }
    if (!motivo.empty() && !fichero.empty())
        plataforma::SalidaDepuracion(("profiles: " + fichero + ": " + motivo + "\n").c_str());
    // Ids are unique: a header whose next id is not above every id read would give one again.
    const int32_t maximo = GetMaximoId();
    if (maximo != -1 && siguienteId <= maximo) siguienteId = maximo == INT32_MAX ? INT32_MAX : maximo + 1;
    if (siguienteId < 0) siguienteId = 0;
    return resultado;
}

int32_t Perfiles::LeeProgreso(Fichero* flujo, const char* nombreFichero)
{
    auto progreso = std::make_unique<ProgresoCampana>();
    const int32_t r = progreso->Lee(flujo, nombreFichero);
    if (r == 0) progresos.push_back(std::move(progreso));
    return r;
}

bool Perfiles::EscribeEn(Fichero* flujo) const
{
    if (!EscribeEntero(flujo, static_cast<int32_t>(MAGIA)) || !EscribeEntero(flujo, siguienteId) ||
        !EscribeEntero(flujo, dificultad) || !EscribeEntero(flujo, GetNumPerfiles()))
        return false;
    const int32_t activo = g_SesionJugador != nullptr ? g_SesionJugador->GetPerfil() : -1;
    for (const auto& progreso : progresos)
        if (!progreso->Graba(flujo, activo != -1 && progreso->GetId() == activo)) return false;
    return true;
}

bool Perfiles::Graba()
{
    SistemaFicheros* s = GetSistema();
    if (protegido) {
        plataforma::SalidaDepuracion(
            ("profiles: " + kNombreCompleto + " was not read whole and could not be kept; the change stays in memory\n")
                .c_str());
        return false;
    }
    FlujoFicheroMemoria flujo;
    bool grabado = s != nullptr && EscribeEn(&flujo);
    if (grabado) {
        s->QuitaSoloLectura(kNombreCompleto.c_str());
        grabado = GrabaFicheroSeguro(*s, kNombreCompleto.c_str(), [&](Fichero* destino) {
                      const auto& bytes = flujo.GetDatos();
                      const int32_t n = static_cast<int32_t>(bytes.size());
                      return destino->Escribe(bytes.data(), n) == n ? 0 : 1;
                  }) == 0;
    }
    if (!grabado)
        plataforma::SalidaDepuracion(
            ("profiles: " + kNombreCompleto + " could not be written; the previous file is kept\n").c_str());
    return grabado;
}

// ---- Look-ups ------------------------------------------------------------------------------------

ProgresoCampana* Perfiles::GetPerfil(int32_t indice)
{
    return indice >= 0 && indice < GetNumPerfiles() ? progresos[size_t(indice)].get() : nullptr;
}

ProgresoCampana* Perfiles::BuscaProgreso(int32_t id)
{
    for (const auto& progreso : progresos)
        if (progreso->GetId() == id) return progreso.get();
    return nullptr;
}

int32_t Perfiles::BuscaIdPorNombre(const char* nombre) const
{
    for (const auto& progreso : progresos)
        if (IgualesSinMayusculas(progreso->GetNombre(), nombre)) return progreso->GetId();
    return -1;
}

int32_t Perfiles::GetMaximoId() const
{
    int32_t maximo = -1;
    for (const auto& progreso : progresos) maximo = std::max(maximo, progreso->GetId());
    return maximo;
}

// ---- Changes, each written at once ---------------------------------------------------------------

int32_t Perfiles::Crea(const char* nombre)
{
    if (siguienteId < 0 || siguienteId == INT32_MAX) return -1;
    const int32_t id = siguienteId++;
    auto progreso = std::make_unique<ProgresoCampana>();
    progreso->Inicializa(nombre, id);
    progresos.push_back(std::move(progreso));
    Graba();
    return id;
}

void Perfiles::Borra(int32_t id)
{
    const auto it = std::find_if(progresos.begin(), progresos.end(), [&](const auto& p) { return p->GetId() == id; });
    if (it == progresos.end()) return;
    progresos.erase(it);
    // The next id stays where it was: the deleted profile's save files keep its id in their names.
    Graba();
}

void Perfiles::CambiaNombre(int32_t id, const char* nombre)
{
    if (ProgresoCampana* progreso = BuscaProgreso(id)) progreso->SetNombre(nombre);
    Graba();
}

void Perfiles::SetDificultad(int32_t valor)
{
    if (valor < 0 || valor >= NUM_DIFICULTADES || valor == dificultad) return;
    dificultad = valor;
    Graba();
}

void Perfiles::SetDificultadPerfil(int32_t id, int32_t valor)
{
    ProgresoCampana* progreso = BuscaProgreso(id);
    if (progreso != nullptr && progreso->SetDificultadPerfil(valor)) Graba();
}

void Perfiles::RegistraResultado(int32_t id, const char* carpeta, const char* fichero, const int32_t estadisticas[9],
                                 const char* carpetaSiguiente, const char* ficheroSiguiente)
{
    if (ProgresoCampana* progreso = BuscaProgreso(id))
        progreso->RegistraResultado(carpeta, fichero, estadisticas, carpetaSiguiente, ficheroSiguiente);
    Graba();
}

void Perfiles::ActivaMision(int32_t id, const char* carpeta, const char* fichero)
{
    ProgresoCampana* progreso = BuscaProgreso(id);
    if (progreso != nullptr && progreso->ActivaMision(carpeta, fichero)) Graba();
}

int32_t Perfiles::SetTextosRanura(int32_t id, int32_t ranura, const char* descripcion, const char* fecha,
                                  const char* hora)
{
    ProgresoCampana* progreso = BuscaProgreso(id);
    const bool puesta = progreso != nullptr && progreso->SetRanura(ranura, descripcion, fecha, hora);
    const bool grabado = Graba();
    return puesta && grabado ? 0 : 1;
}
