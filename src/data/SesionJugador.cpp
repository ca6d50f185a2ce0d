#include "data/SesionJugador.h"

#include <cstdio>
#include <cstring>

#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

SesionJugador* g_SesionJugador = nullptr;

namespace {

constexpr const char* kCarpetaSalida = "OUTPUT\\";

// Copies a text cut to the buffer's length, always NUL-terminated.
void CopiaCortada(char* destino, uint32_t longitud, const char* origen)
{
    if (destino == nullptr || longitud == 0) return;
    uint32_t n = 0;
    if (origen != nullptr)
        while (n + 1 < longitud && origen[n] != '\0') {
            destino[n] = origen[n];
            ++n;
        }
    destino[n] = '\0';
}

}  // namespace

int32_t SesionJugador::Inicializa()
{
    ficheroMision.reset();
    carpetaMision.reset();
    perfilActivo = -1;
    grabacion = GrabacionPendiente{};
    inicializado = true;
    return 0;
}

void SesionJugador::Libera()
{
    if (!inicializado) return;
    ficheroMision.reset();
    carpetaMision.reset();
    inicializado = false;
}

void SesionJugador::SetMision(const char* carpeta, const char* fichero)
{
    carpetaMision = carpeta ? std::optional<std::string>(carpeta) : std::nullopt;
    ficheroMision = fichero ? std::optional<std::string>(fichero) : std::nullopt;
}

ProgresoPerfil* SesionJugador::GetProgreso()
{
    return perfilActivo != -1 && campana ? campana->BuscaProgreso(perfilActivo) : nullptr;
}

void SesionJugador::IniciaMision(bool soloBriefing)
{
    if (!soloBriefing && perfilActivo != -1 && campana)
        campana->MarcaMision(perfilActivo, GetCarpetaMision(), GetFicheroMision());
    if (aplicacion) aplicacion->PideIniciarMision(GetCarpetaMision(), GetFicheroMision(), soloBriefing);
}

void SesionJugador::GrabaProgreso()
{
    if (perfilActivo != -1 && campana) campana->MarcaMision(perfilActivo, GetCarpetaMision(), GetFicheroMision());
    if (aplicacion) aplicacion->PideComandoDosTextos(GetCarpetaMision(), GetFicheroMision());
}

void SesionJugador::IniciaMisionCon(const char* texto, int32_t valor1, int32_t valor2)
{
    if (campana) {
        if (perfilActivo != -1) campana->MarcaMision(perfilActivo, GetCarpetaMision(), GetFicheroMision());
        campana->SetDificultadActual(1);
    }
    if (aplicacion) aplicacion->PideComandoTresTextos(GetCarpetaMision(), GetFicheroMision(), texto, valor1, valor2);
}

void SesionJugador::IniciaRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                  uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion)
{
    if (campana) campana->SetDificultadActual(1);
    if (aplicacion)
        aplicacion->PideRolling(fichero, carpetaCapturas, modoTerminal, cursorVisible, traza, lecturaDirecta,
                                reproduccion);
}

bool SesionJugador::GetMisionSiguiente(char* carpeta, uint32_t longCarpeta, char* fichero, uint32_t longFichero)
{
    if (!campana || !campana->HayListaMisiones()) return false;
    const char* nombreActual = GetFicheroMision();
    const char* carpetaActual = GetCarpetaMision();
    int32_t i = campana->BuscaMision(nombreActual ? nombreActual : "", carpetaActual ? carpetaActual : "");
    const char* f = nullptr;
    const char* c = nullptr;
    // A mission that follows this one is taken only once this one is complete.
    const int32_t j = campana->GetIndiceSiguiente(i);
    if (!(j != -1 && campana->IsMisionActualCompletada() && campana->GetMision(j, f, c))) {
        i = campana->GetIndiceSiguientePrincipal(i);
        if (i == -1 || !campana->GetMision(i, f, c)) return false;
    }
    CopiaCortada(carpeta, longCarpeta, c);
    CopiaCortada(fichero, longFichero, f);
    return true;
}

bool SesionJugador::HayMisionSiguiente()
{
    char carpeta[kTamNombreFichero], fichero[kTamNombreFichero];
    return GetMisionSiguiente(carpeta, sizeof carpeta, fichero, sizeof fichero);
}

bool SesionJugador::IniciaMisionSiguiente()
{
    char carpeta[kTamNombreFichero], fichero[kTamNombreFichero];
    if (!GetMisionSiguiente(carpeta, sizeof carpeta, fichero, sizeof fichero)) return false;
    SetMision(carpeta, fichero);
    if (aplicacion) aplicacion->PideIniciarMision(carpeta, fichero, false);
    return true;
}

void SesionJugador::GrabaEstadisticas(const int32_t valores[9])
{
    if (perfilActivo == -1 || !campana) return;
    char carpeta[kTamNombreFichero], fichero[kTamNombreFichero];
    const bool siguiente = GetMisionSiguiente(carpeta, sizeof carpeta, fichero, sizeof fichero);
    if (!siguiente) carpeta[0] = '\0';
    campana->GrabaResultados(perfilActivo, GetCarpetaMision(), GetFicheroMision(), valores, carpeta,
                             siguiente ? fichero : nullptr);
}

int32_t SesionJugador::GrabaDatosMision(int32_t slot, const char* descripcion, const char* fecha, const char* hora)
{
    return campana ? campana->SetDatosSlot(perfilActivo, slot, descripcion, fecha, hora) : 1;
}

// ---- Save names --------------------------------------------------------------------------

void SesionJugador::GetNombreCargaRapida(char* buffer, uint32_t longitud) const
{
    if (buffer && longitud) std::snprintf(buffer, longitud, "%sQS%04d.SAV", kCarpetaSalida, perfilActivo);
}

void SesionJugador::GetNombreCargaRapidaSinPerfil(char* buffer, uint32_t longitud) const
{
    // In the installation folder itself, not in "OUTPUT\".
    CopiaCortada(buffer, longitud, "QS.SAV");
}

void SesionJugador::GetNombreCargaRapidaRed(char* buffer, uint32_t longitud) const
{
    if (buffer && longitud) std::snprintf(buffer, longitud, "%sQSR%04d.SAV", kCarpetaSalida, perfilActivo);
}

void SesionJugador::GetNombrePartidaSlot(int32_t slot, char* buffer, uint32_t longitud) const
{
    if (buffer && longitud) std::snprintf(buffer, longitud, "%sP%04d%03d.SAV", kCarpetaSalida, perfilActivo, slot);
}

void SesionJugador::NombreRapida(char* buffer, uint32_t longitud) const
{
    if (perfilActivo != -1)
        GetNombreCargaRapida(buffer, longitud);
    else
        GetNombreCargaRapidaSinPerfil(buffer, longitud);
}

SistemaFicheros* SesionJugador::GetSistema() const { return sistema ? sistema : g_SistemaFicheros; }

bool SesionJugador::Existe(const char* nombre) const
{
    SistemaFicheros* s = GetSistema();
    return s != nullptr && s->GetAtributos(nombre) != plataforma::ATR_NO_EXISTE;
}

bool SesionJugador::ExisteCargaRapida() const
{
    char n[kTamNombreFichero];
    GetNombreCargaRapida(n, sizeof n);
    return Existe(n);
}

bool SesionJugador::ExisteCargaRapidaSinPerfil() const
{
    char n[kTamNombreFichero];
    GetNombreCargaRapidaSinPerfil(n, sizeof n);
    return Existe(n);
}

bool SesionJugador::ExisteCargaRapidaRed() const
{
    char n[kTamNombreFichero];
    GetNombreCargaRapidaRed(n, sizeof n);
    return Existe(n);
}

bool SesionJugador::ExistePartidaSlot(int32_t slot) const
{
    char n[kTamNombreFichero];
    GetNombrePartidaSlot(slot, n, sizeof n);
    return Existe(n);
}

bool SesionJugador::PideCargaSiExiste(const char* nombre)
{
    if (!Existe(nombre)) return false;
    if (aplicacion) aplicacion->PideCargarPartida(nombre);
    return aplicacion != nullptr;
}

bool SesionJugador::CargaRapida()
{
    char n[kTamNombreFichero];
    NombreRapida(n, sizeof n);
    return PideCargaSiExiste(n);
}

bool SesionJugador::CargaRapidaRed()
{
    char n[kTamNombreFichero];
    GetNombreCargaRapidaRed(n, sizeof n);
    return PideCargaSiExiste(n);
}

bool SesionJugador::CargaPartidaSlot(int32_t slot)
{
    char n[kTamNombreFichero];
    GetNombrePartidaSlot(slot, n, sizeof n);
    return PideCargaSiExiste(n);
}

void SesionJugador::GrabaRapida()
{
    char n[kTamNombreFichero];
    NombreRapida(n, sizeof n);
    if (aplicacion) aplicacion->PideGrabarPartida(n);
}

void SesionJugador::GrabaPartidaSlot(int32_t slot)
{
    char n[kTamNombreFichero];
    GetNombrePartidaSlot(slot, n, sizeof n);
    if (aplicacion) aplicacion->PideGrabarPartida(n);
}

void SesionJugador::GrabaPartidaSlot(int32_t slot, const char* descripcion, const char* fecha, const char* hora)
{
    char n[kTamNombreFichero];
    GetNombrePartidaSlot(slot, n, sizeof n);
    grabacion = GrabacionPendiente{
        true, perfilActivo, slot, n, descripcion ? descripcion : "", fecha ? fecha : "", hora ? hora : ""};
    if (aplicacion) aplicacion->PideGrabarPartida(n);
}

void SesionJugador::PartidaGrabada(const char* fichero, bool grabada)
{
    if (!grabacion.pendiente || !fichero || grabacion.fichero != fichero) return;
    const GrabacionPendiente hecha = grabacion;
    grabacion = GrabacionPendiente{};
    if (grabada && campana)
        campana->SetDatosSlot(hecha.perfil, hecha.slot, hecha.descripcion.c_str(), hecha.fecha.c_str(),
                              hecha.hora.c_str());
}

void SesionJugador::PideCargaRed()
{
    if (aplicacion) aplicacion->PideCargaRed();
}
