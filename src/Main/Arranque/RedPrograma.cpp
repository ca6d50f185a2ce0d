#include "Main/Arranque/RedPrograma.h"

#include <cstdio>
#include <memory>
#include <string>

#include "Juego/Bichos/ServiciosBicho.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Arranque/Avisos.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "platform/Plataforma.h"
#include "data/TablaTextos.h"

namespace {

std::unique_ptr<RedPrograma> s_red;

bool IsPropiedadRed()
{
    return s_red != nullptr && s_red->GetDuenos().IsPartidaRed() && s_red->GetDuenos().IsPropiedad();
}

// The text of the id in a fatal box; the program ends there.
[[noreturn]] void ErrorFatalRed(const char* id)
{
    const char* texto = g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre(id) : nullptr;
    ErrorFatal(texto != nullptr ? texto : id);
}

// How often the option came, and its first word cut to the limit.
int32_t Opcion(const OpcionesLinea& opciones, const char* nombre, std::string& palabra, bool& leida)
{
    const int32_t veces = opciones.Cuenta(nombre);
    if (veces == 0) return 0;
    char buffer[PartidaRed::kMaxNombre + 1] = {};
    int32_t cuenta = 0;
    if (opciones.GetOpcion(nombre, cuenta, {{buffer, sizeof buffer}}) != 0) leida = false;
    palabra = buffer;
    return veces;
}

}  // namespace

RedPrograma::RedPrograma() : partida(conexion, &misiones, &ErrorFatalRed) {}

RedPrograma::~RedPrograma() { Libera(); }

int32_t RedPrograma::Crea(int32_t versionDatos)
{
    misiones.Carga();
    if (partida.CargaLibreria() != 0) plataforma::SalidaDepuracion("network: no graphic library DATA\\RED\\Red.grl\n");
    duenos.Inicializa();
    duenos.SetConexion(&conexion);
    partida.SetComprobaciones(versionDatos);
    PonDuenosPersonajesSeleccion(this);
    PonJugadoresPeticionInventario(this);
    PonDuenosPersonajes(&IsPropiedadRed);
    PonRedFrontal(this);
    return conexion.Crea() == 0 ? 0 : 1;
}

void RedPrograma::Libera()
{
    PonRedFrontal(nullptr);
    PonDuenosPersonajes(nullptr);
    PonJugadoresPeticionInventario(nullptr);
    PonDuenosPersonajesSeleccion(nullptr);
    partida.CierraVolcado();
    conexion.Cierra();
    misiones.Libera();
}

int32_t RedPrograma::IniciaLobby(const OpcionesLinea& opciones)
{
    OpcionesLobbyRed o;
    std::string nada;
    o.playername = Opcion(opciones, "playername", o.nombre, o.leidas);
    o.ip = Opcion(opciones, "ip", o.direccion, o.leidas);
    o.host = Opcion(opciones, "host", nada, o.leidas);
    return partida.IniciaLobby(o);
}

void RedPrograma::IniciaPrueba(int32_t actualizaciones)
{
    if (partida.IsDesdeLineaComandos() && actualizaciones > 0) pruebaRestante = actualizaciones;
}

void RedPrograma::ActualizaPrueba()
{
    if (pruebaRestante < 0) return;
    ++pruebaVuelta;
    GestorMensajesRed* gestor = conexion.GetGestor();
    if (gestor == nullptr) {
        // A client asks again now and then until the session answers.
        if (!partida.IsAnfitrionLineaComandos() && pruebaVuelta % 10 == 1) conexion.BuscaSesiones();
        conexion.Recibe();
        if (partida.IsAnfitrionLineaComandos() || conexion.GetNumSesiones() > 0)
            partida.PonTituloMision(0, partida.GetNombreLineaComandos().c_str());
    } else {
        conexion.Recibe();
        if (gestor->IsJugadoresCambiados() || partida.GetNumJugadores() == 0) partida.ActualizaJugadores();
        while (auto m = gestor->SacaMensaje()) partida.ProcesaMensaje(*m);
        std::string tabla;
        bool completa = partida.GetNumJugadores() > 0;
        for (int32_t i = 0; i < partida.GetNumJugadores(); ++i) {
            const JugadorPartidaRed* j = partida.GetJugador(i);
            completa = completa && j->color >= 0;
            tabla += " " + std::to_string(j->id) + " " + j->nombre + " " + std::to_string(j->color);
        }
        if (completa && tabla != pruebaTabla) {
            pruebaTabla = tabla;
            std::printf("Red: jugadores%s\n", tabla.c_str());
            std::fflush(stdout);
        }
        if (gestor->IsPerdido() && !pruebaPerdida) {
            pruebaPerdida = true;
            std::printf("Red: sesion perdida\n");
            std::fflush(stdout);
        }
    }
    if (--pruebaRestante > 0) return;
    pruebaRestante = -1;
    std::printf("Red: fin\n");
    std::fflush(stdout);
    partida.Cierra();
    conexion.Cierra();
    PedirSalida();
}

bool RedPrograma::IsSesionAbierta() { return conexion.GetGestor() != nullptr; }

void RedPrograma::PintaEstado(GELienzo& lienzo)
{
    if (!IsSesionAbierta()) return;
    fuenteChat.SetFuente(FuenteChat);
    fuenteAvisos.SetFuente(Fuente8);
    partida.SetFuentes(FuenteChat != nullptr ? &fuenteChat : nullptr, Fuente8 != nullptr ? &fuenteAvisos : nullptr);
    partida.PintaEstado(lienzo);
}

bool RedPrograma::ProcesaTeclaChat(const EventoInput& evento)
{
    return IsSesionAbierta() && partida.ProcesaTeclaChat(evento);
}

void RedPrograma::AbreChat()
{
    if (IsSesionAbierta()) partida.AbreChat();
}

int32_t RedPrograma::GetJugadorDeComando(const char* nombre) const { return duenos.GetJugadorDeComando(nombre); }
int32_t RedPrograma::GetJugadorLocal() const { return duenos.GetJugadorLocal(); }
bool RedPrograma::IsControlLocalPermitido() const { return duenos.IsControlLocalPermitido(); }

void RedPrograma::SetJugadorDeComando(const char* nombre, int32_t jugador)
{
    duenos.SetJugadorDeComando(nombre, jugador);
}

int32_t RedPrograma::GetLadoLocal() const { return duenos.GetLadoLocal(); }
bool RedPrograma::IsTodosPersonajes() const { return duenos.IsVersus2(); }

const char* RedPrograma::GetNombreJugador(int32_t jugador)
{
    const JugadorPartidaRed* j = jugador >= 0 ? partida.BuscaJugador(static_cast<uint32_t>(jugador)) : nullptr;
    return j != nullptr ? j->nombre.c_str() : nullptr;
}

void RedPrograma::SetVentanaLobby(PantallaFrontal& frontal)
{
    frontal.MuestraVentana(partida.IsAnfitrionLineaComandos() ? PantallaFrontal::VENTANA_MISIONES_RED
                                                              : PantallaFrontal::VENTANA_ESPERA_SESION);
}

RedPrograma* GetRedPrograma() { return s_red.get(); }

RedVentanas GetRedVentanas() { return s_red ? s_red->GetVentanas() : RedVentanas{}; }

int32_t CreaRedPrograma(int32_t versionDatos)
{
    s_red = std::make_unique<RedPrograma>();
    return s_red->Crea(versionDatos);
}

void BorraRedPrograma() { s_red.reset(); }

void ActualizaPruebaRed()
{
    if (s_red != nullptr) s_red->ActualizaPrueba();
}

void PintaEstadoRed(GELienzo& lienzo)
{
    if (s_red != nullptr) s_red->PintaEstado(lienzo);
}

bool ProcesaTeclaChatRed(const EventoInput& evento) { return s_red != nullptr && s_red->ProcesaTeclaChat(evento); }

void AbreChatRed()
{
    if (s_red != nullptr) s_red->AbreChat();
}

bool IsChatAbiertoRed() { return s_red != nullptr && s_red->IsSesionAbierta() && s_red->IsChatAbierto(); }
