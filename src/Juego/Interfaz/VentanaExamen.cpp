// The examine window: opening and closing, modes, partners, portraits, drawing, keys and the pad.
// What a click or a drop does to items is in VentanaExamenMovimientos.cpp.
#include "Juego/Interfaz/VentanaExamen.h"

#include <cstring>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/CaraAnimada.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Ordenes/Orden.h"
#include "data/Configuracion.h"
#include "data/Dificultad.h"
#include "data/TablaTextos.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr float kVolumen = 0.75f;
constexpr const char* kSonidos[] = {"BOTO", "MOCH", "ENGN", "DEEN", "SOLL"};
constexpr int32_t kTeclaEscape = 27, kTeclaF1 = 112, kTeclaF4 = 115;
constexpr uint32_t kSoloMayusculas = 1;
constexpr int32_t kLargoGrafico = 32;
// The face state of a character with a cabin whose flags say it is a vehicle.
constexpr uint32_t kCabinaVehiculo = 0x1;
// A character of another side counted as an ally is labelled by its own name; the dog carries its
// marking flag.
constexpr uint32_t kEstadoNombrePropio = CRIATURA_CUENTA_COMO_ALIADO_1 | CRIATURA_CUENTA_COMO_ALIADO_2;
// The labels a portrait may get and their dead pictures (none for any of them).
constexpr const char* kEtiquetas[] = {"COMANDO", "FRANCOTIRADOR", "LANCHERO", "CONDUCTOR", "ARTIFICIERO", "RATERO",
                                      "ESPIA",   "MIRELDA",       "ALEMAN",   "VEHICULO",  "BRUNDO"};
constexpr int32_t kContextoRaton = 0;

// The four buttons: kind, pictures, window name and place.
struct DefinicionBoton {
    int32_t tipo;
    const char* normal;
    const char* pulsada;
    const char* iluminada;
    const char* nombre;
    int32_t x, y;
};
constexpr DefinicionBoton kBotones[] = {
    {V_BotonModoExaminar::INTERCAMBIAR, "Intercambiar", "IntercambiarA", "IntercambiarI", "INTERCAMBIAR", 53, 100},
    {V_BotonModoExaminar::EXAMINAR, "Examinar", "ExaminarA", "ExaminarI", "EXAMINAR", 98, 100},
    {V_BotonModoExaminar::SALIR, "Salir", "SalirA", "SalirI", "SALIR", 8, 100},
    {V_BotonModoExaminar::USAR, "Usar", "UsarA", "UsarI", "USAR", 143, 100},
};

}  // namespace

const VentanaExaminar::Zona VentanaExaminar::ZONAS_CARGADOR[10] = {
    {0, 0, 0, 0},   {0, 15, 15, 50}, {90, 30, 120, 50},  {90, 30, 120, 50}, {10, 40, 30, 80},
    {1, 1, -1, -1}, {1, 1, -1, -1},  {130, 30, 180, 50}, {0, 0, 0, 0},      {60, 60, 90, 90},
};

VentanaExaminar::VentanaExaminar(SupraInterfaz* interfaz, GEConjuntoLibrerias* librerias)
    : interfaz(interfaz), librerias(librerias)
{}

VentanaExaminar::~VentanaExaminar() { Libera(); }

// ---- What the window needs of the running game -------------------------------------------------

bool VentanaExaminar::EnviaOrden(Bicho* personaje, Orden& orden)
{
    SubInterfaz* panel = interfaz != nullptr && personaje != nullptr ? interfaz->BuscaSubInterfaz(personaje) : nullptr;
    if (panel == nullptr) return false;
    panel->EnviaOrden(orden, 0);
    return true;
}

void VentanaExaminar::Suena(const char* codigo) { ReproduceSonidoSimple(CodigoCuatroLetras(codigo), kVolumen, 0.0f); }

int32_t VentanaExaminar::Precarga(const char* codigo) { return PrecargaSonido(CodigoCuatroLetras(codigo)); }

int32_t VentanaExaminar::GetDificultad() { return GetDificultadDatos(); }

void VentanaExaminar::CambiaModoVideo(int32_t modoVideo)
{
    if (cambiaModoVideo) cambiaModoVideo(modoVideo);
}

// Only a game whose characters have owners is a network game here.
bool VentanaExaminar::IsPartidaRed() { return IsDuenosPersonajes(); }

bool VentanaExaminar::IsComandoLocal(const Bicho* bicho)
{
    return !IsDuenosPersonajes() || GetServiciosPersonajes().IsJugadorLocal(GetJugadorDePersonaje(bicho));
}

// The layout's groups come back, and the application its mission screen.
void VentanaExaminar::AvisaCierre()
{
    if (interfaz != nullptr) interfaz->RestauraGrupos();
    if (alCerrar) alCerrar();
}

// ---- Life --------------------------------------------------------------------------------------

int32_t VentanaExaminar::Inicializa()
{
    Libera();
    gestor = std::make_unique<GestorVentanas>();
    gestor->Crea();
    auto* raiz = new V_Ventana;
    const int32_t ancho = g_Configuracion ? g_Configuracion->GetAnchoPantalla() : 640;
    const int32_t alto = g_Configuracion ? g_Configuracion->GetAltoPantalla() : 480;
    const GERect r{0, 0, ancho, alto};
    raiz->Crea(0, nullptr, &r);
    gestor->SetVentanaRaiz(raiz);
    for (const DefinicionBoton& d : kBotones) {
        auto boton = std::make_unique<V_BotonModoExaminar>(librerias);
        if (boton->Crea(V_BotonModoExaminar::ID, d.normal, d.pulsada, d.iluminada, this, d.tipo, d.nombre, d.x, d.y) !=
            0)
            return 1;
        botones[d.tipo - 1] = std::move(boton);
    }
    control = std::make_unique<ControlConsolaExaminar>(this);
    fuenteNombre = GEFuente::Crea("DATA\\FONTS\\Font_14.fnm");
    fuenteEstado = GEFuente::Crea("DATA\\FONTS\\Font_8.fnm");
    for (const char* sonido : kSonidos)
        if (Precarga(sonido) != 0) return 1;
    configurado = 1;
    return 0;
}

void VentanaExaminar::Libera()
{
    if (gestor) {
        Quita(rejilla.get());
        Quita(rejillaPareja.get());
        for (auto& b : botones) Quita(b.get());
        for (auto& r : retratos) Quita(r.get());
    }
    rejilla.reset();
    rejillaPareja.reset();
    for (auto& b : botones) b.reset();
    retratos.clear();
    retratoIluminado = nullptr;
    botonPulsado = nullptr;
    control.reset();
    gestor.reset();
    fuenteNombre.reset();
    fuenteEstado.reset();
    configurado = 0;
    modo = MODO_NINGUNO;
    llevada = nullptr;
    origen = nullptr;
    seleccionMando = nullptr;
    rejillaMando = nullptr;
    ordenPendiente = ordenConfirmada = 0;
}

void VentanaExaminar::Registra(V_Ventana* ventana)
{
    if (ventana == nullptr || !gestor || gestor->GetRaiz() == nullptr) return;
    gestor->GetRaiz()->AnadeHijo(ventana);
    ventana->SetGestor(gestor.get());
}

void VentanaExaminar::Quita(V_Ventana* ventana)
{
    if (ventana == nullptr) return;
    if (gestor) gestor->OlvidaVentana(ventana);
    if (V_Ventana* padre = ventana->GetPadre()) padre->QuitaHijo(ventana);
}

V_BotonModoExaminar* VentanaExaminar::GetBoton(int32_t tipo) const
{
    return tipo >= 1 && tipo <= 4 ? botones[tipo - 1].get() : nullptr;
}

std::unique_ptr<V_VentanaCuadricula> VentanaExaminar::CreaRejilla(int32_t id, Bicho* bicho, int32_t x)
{
    if (bicho == nullptr || bicho->GetMochila() == nullptr) return nullptr;
    auto nueva = std::make_unique<V_VentanaCuadricula>(librerias, fuenteNombre.get(), fuenteEstado.get());
    if (nueva->Crea(id, bicho->GetMochila(), this, x, REJILLA_Y) != 0) return nullptr;
    return nueva;
}

// ---- Opening -----------------------------------------------------------------------------------

int32_t VentanaExaminar::AbreBicho(Bicho* bicho, uint8_t conModos, uint8_t conBotones)
{
    if (!configurado) return 1;
    auto nueva = CreaRejilla(ID_REJILLA, bicho, REJILLA_X);
    if (!nueva) return 1;
    if (rejilla) Quita(rejilla.get());
    rejilla = std::move(nueva);
    Registra(rejilla.get());
    registradoSalir = false;
    if (conBotones) {
        Registra(GetBoton(V_BotonModoExaminar::SALIR));
        Registra(GetBoton(V_BotonModoExaminar::USAR));
        registradoSalir = true;
        if (conModos) {
            Registra(GetBoton(V_BotonModoExaminar::INTERCAMBIAR));
            Registra(GetBoton(V_BotonModoExaminar::EXAMINAR));
        }
    }
    disposicion = bicho->CuentaComoAliado() ? SOLO_ALIADO : SOLO_OTRO;
    if (interfaz != nullptr && interfaz->IsModoConsola()) SeleccionaPrimero();
    return 0;
}

int32_t VentanaExaminar::AbrePorNombre(const char* nombre, uint8_t conModos)
{
    Bicho* bicho = g_Mundo != nullptr && nombre != nullptr ? g_Mundo->BuscaBicho(nombre) : nullptr;
    return bicho != nullptr ? AbreBicho(bicho, conModos, 1) : 1;
}

int32_t VentanaExaminar::Abre(Bicho* bicho, uint8_t conModos, uint8_t conBotones)
{
    return AbreBicho(bicho, conModos, conBotones);
}

void VentanaExaminar::ApagaRetratoPareja()
{
    if (retratoIluminado != nullptr) retratoIluminado->SetIluminada(false);
    retratoIluminado = nullptr;
}

int32_t VentanaExaminar::AbreParejaPorNombre(const char* nombre)
{
    Bicho* pareja = g_Mundo != nullptr && nombre != nullptr ? g_Mundo->BuscaBicho(nombre) : nullptr;
    if (pareja == nullptr || !configurado) return 1;
    auto nueva = CreaRejilla(ID_REJILLA_PAREJA, pareja, PAREJA_X);
    if (!nueva) return 1;
    QuitaPareja(false);
    rejillaPareja = std::move(nueva);
    Registra(rejillaPareja.get());
    disposicion = pareja->CuentaComoAliado() ? CON_ALIADO : CON_OTRO;
    return 0;
}

int32_t VentanaExaminar::AbrePareja(Bicho* pareja)
{
    if (pareja == nullptr || !configurado) return 1;
    auto nueva = CreaRejilla(ID_REJILLA_PAREJA, pareja, PAREJA_X);
    if (!nueva) return 1;
    QuitaPareja(false);
    rejillaPareja = std::move(nueva);
    Registra(rejillaPareja.get());
    disposicion = pareja->CuentaComoAliado() ? CON_ALIADO : CON_OTRO;
    Orden orden;
    orden.SetTipo(V_MARCA_BICHO_COMO_ESTAN_EXAMINANDOLO);
    if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = pareja;
    EnviaOrden(rejilla ? rejilla->GetPortador() : nullptr, orden);
    return 0;
}

void VentanaExaminar::QuitaPareja(bool conDesmarca)
{
    if (!rejillaPareja) return;
    if (conDesmarca) {
        Orden orden;
        orden.SetTipo(V_DESMARCA_BICHO_COMO_ESTAN_EXAMINANDOLO);
        if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = rejillaPareja->GetPortador();
        EnviaOrden(rejilla ? rejilla->GetPortador() : nullptr, orden);
    }
    if (rejillaMando == rejillaPareja.get()) {
        rejillaMando = nullptr;
        seleccionMando = nullptr;
    }
    Quita(rejillaPareja.get());
    rejillaPareja.reset();
    ApagaRetratoPareja();
    disposicion = SOLO_ALIADO;
}

// ---- Portraits ---------------------------------------------------------------------------------

void VentanaExaminar::VaciaRetratos()
{
    for (auto& r : retratos) Quita(r.get());
    retratos.clear();
    retratoIluminado = nullptr;
}

void VentanaExaminar::CreaRetratos(const std::vector<Bicho*>& bichos, int32_t identidad)
{
    int32_t x = 0;
    for (Bicho* bicho : bichos) {
        if (bicho == nullptr) continue;
        const char* etiqueta = nullptr;
        if (bicho->GetHabitaculo() != nullptr) {
            if ((GetEntornoPanelesSeleccion().GetFlagsHabitaculo(bicho) & kCabinaVehiculo) != 0) etiqueta = "VEHICULO";
        } else if (bicho->GetBandoActual() != BANDO_ALIADO) {
            if (bicho->IsEstado(PALABRA_CRIATURA, kEstadoNombrePropio))
                etiqueta = bicho->GetNombre();
            else
                etiqueta = bicho->IsEstado(PALABRA_MARCADO, MARCADO_PERRO) ? "BRUNDO" : "ALEMAN";
        } else {
            etiqueta = bicho->GetNombre();
        }
        // Every known label's dead picture is empty: a portrait never gets one from its label.
        const char* muerto = nullptr;
        if (etiqueta != nullptr)
            for (const char* e : kEtiquetas)
                if (std::strcmp(e, etiqueta) == 0) muerto = "";
        auto retrato = std::make_unique<V_BotonCaraExaminar>(librerias);
        if (retrato->Crea(ID_RETRATO, this, bicho, x, 0, muerto, GetDificultad()) != 0) continue;
        x += retrato->GetRect().ancho;
        Registra(retrato.get());
        if (identidad != 0 && GetIdentidadBicho(bicho) == identidad && rejillaPareja &&
            rejillaPareja->GetPortador() == bicho) {
            retrato->SetIluminada(true);
            retratoIluminado = retrato.get();
        }
        retratos.push_back(std::move(retrato));
    }
    Suena("MOCH");
}

void VentanaExaminar::ActualizaCaras()
{
    // An allied character's portrait shows the face of its health; the face itself reads it from
    // the character when it is drawn, so only the light of the chosen partner is kept here.
    for (auto& r : retratos)
        if (r.get() != retratoIluminado && r->IsIluminada()) r->SetIluminada(false);
}

// ---- Modes and partners ------------------------------------------------------------------------

void VentanaExaminar::ReleaseBoton()
{
    if (botonPulsado != nullptr) botonPulsado->SetActivo(false);
    botonPulsado = nullptr;
    modo = MODO_NINGUNO;
    cursor = 0;
}

void VentanaExaminar::PulsaBoton(int32_t tipo)
{
    if (ordenPendiente) return;
    V_BotonModoExaminar* boton = GetBoton(tipo);
    if (boton != nullptr && boton == botonPulsado) {
        ReleaseBoton();
        Suena("BOTO");
        return;
    }
    if (tipo == V_BotonModoExaminar::SALIR) {
        if (modo != MODO_RATON) Cierra();
        return;
    }
    if (tipo == V_BotonModoExaminar::INTERCAMBIAR && IsPartidaRed() && rejillaPareja && rejilla &&
        IsComandoLocal(rejilla->GetPortador()) != IsComandoLocal(rejillaPareja->GetPortador())) {
        ReleaseBoton();
        return;
    }
    ReleaseBoton();
    switch (tipo) {
    case V_BotonModoExaminar::INTERCAMBIAR:
        modo = MODO_INTERCAMBIO;
        cursor = CURSOR_INTERCAMBIO;
        QuitaPareja(true);
        break;
    case V_BotonModoExaminar::EXAMINAR:
        modo = MODO_EXAMINAR;
        cursor = CURSOR_EXAMINAR;
        break;
    case V_BotonModoExaminar::USAR:
        modo = MODO_USAR;
        cursor = CURSOR_USAR;
        break;
    default: return;
    }
    if (boton != nullptr) boton->SetActivo(true);
    botonPulsado = boton;
    Suena("BOTO");
}

void VentanaExaminar::SueltaBoton()
{
    if (ordenPendiente) return;
    ReleaseBoton();
    Suena("BOTO");
}

void VentanaExaminar::EligePareja(Bicho* bicho)
{
    if (modo != MODO_INTERCAMBIO || ordenPendiente || bicho == nullptr) return;
    if (rejilla && rejilla->GetPortador() == bicho) return;
    if (rejillaPareja) {
        if (rejillaPareja->GetPortador() == bicho) {
            ReleaseBoton();
            return;
        }
        QuitaPareja(false);
    }
    ReleaseBoton();
    for (auto& r : retratos) {
        if (r->GetBicho() != bicho || bicho->GetObjetosPortados() == nullptr || bicho->GetMochila() == nullptr)
            continue;
        r->SetIluminada(true);
        retratoIluminado = r.get();
        AbrePareja(bicho);
        break;
    }
}

bool VentanaExaminar::PuedeSerPareja(const Bicho* bicho)
{
    if (!IsPartidaRed() || bicho == nullptr) return true;
    Bicho* examinado = rejilla ? rejilla->GetPortador() : nullptr;
    if (rejillaPareja) {
        if (examinado == nullptr) return false;
        Bicho* pareja = rejillaPareja->GetPortador();
        if (!IsComandoLocal(examinado) || !IsComandoLocal(pareja)) return bicho == examinado || bicho == pareja;
        return IsComandoLocal(bicho);
    }
    if (examinado == nullptr || !IsComandoLocal(examinado)) return false;
    return IsComandoLocal(bicho);
}

void VentanaExaminar::ConfirmaOrden()
{
    ordenPendiente = 0;
    ordenConfirmada = 1;
    if (rejilla) rejilla->SetPendiente(nullptr);
    if (rejillaPareja) rejillaPareja->SetPendiente(nullptr);
}

void VentanaExaminar::Redimensiona(int32_t ancho, int32_t alto)
{
    if (gestor && gestor->GetRaiz() != nullptr) gestor->GetRaiz()->SetRect(GERect{0, 0, ancho, alto});
}

// ---- Closing -----------------------------------------------------------------------------------

void VentanaExaminar::Cierra()
{
    Bicho* examinado = rejilla ? rejilla->GetPortador() : nullptr;
    if (examinado != nullptr) {
        Orden orden;
        orden.SetTipo(V_DEJA_DE_EXAMINAR);
        EnviaOrden(examinado, orden);
        if (rejillaPareja) {
            Orden desmarca;
            desmarca.SetTipo(V_DESMARCA_BICHO_COMO_ESTAN_EXAMINANDOLO);
            if (auto* p = desmarca.Get<ParametrosBicho>()) p->bicho = rejillaPareja->GetPortador();
            EnviaOrden(examinado, desmarca);
        }
    }
    if (llevada != nullptr) llevada->levantado = 0;
    ReleaseBoton();
    if (gestor) gestor->CancelaCaptura();
    Quita(rejilla.get());
    rejilla.reset();
    for (int32_t t = 1; t <= 4; ++t)
        if (t != V_BotonModoExaminar::SALIR || registradoSalir) Quita(GetBoton(t));
    registradoSalir = false;
    Quita(rejillaPareja.get());
    rejillaPareja.reset();
    VaciaRetratos();
    AvisaCierre();
    modo = MODO_NINGUNO;
    if (control) control->SetLlevando(0);
    seleccionMando = nullptr;
    rejillaMando = nullptr;
    origenMandoColumna = origenMandoFila = 0;
    coleccionableVisible = false;
    imagenColeccionable = nullptr;
    Suena("MOCH");
    if (objetoLocal != nullptr) {
        if (Bicho* portador = objetoLocal->GetPortador()) portador->QuitaObjeto(objetoLocal);
        if (g_Mundo != nullptr) g_Mundo->BorraBicho(objetoLocal);
        objetoLocal = nullptr;
    }
    modoDuplicado = DUPLICADO_NINGUNO;
    llevada = nullptr;
    origen = nullptr;
}

// ---- Messages ----------------------------------------------------------------------------------

bool VentanaExaminar::ProcesaMensaje(const EventoInput& evento)
{
    if (!gestor) return false;
    if ((evento.tipo & EVT_GRUPO_RATON) != 0) {
        ratonX = evento.param1;
        ratonY = evento.param2;
        gestor->ProcesaRaton(kContextoRaton, evento);
        return true;
    }
    if ((evento.tipo & EVT_GRUPO_DISPOSITIVO) != 0) {
        if (interfaz == nullptr || !interfaz->IsModoConsola() || !control) return false;
        if (evento.tipo != EVT_DISPOSITIVO_PULSADA) return false;
        const uint32_t botones = static_cast<uint32_t>(evento.param2);
        return control->ProcesaBoton(evento.param1, (botones & (1u << 9)) != 0, (botones & (1u << 10)) != 0);
    }
    if ((evento.tipo & EVT_GRUPO_TECLADO) != 0) {
        if (gestor->ProcesaTecla(kContextoRaton, evento)) return true;
        if (evento.tipo != EVT_TECLA_SOLTADA) return false;
        if (evento.param1 == kTeclaEscape) {
            if (modo != MODO_RATON && !ordenPendiente) Cierra();
            return true;
        }
        if (evento.param1 >= kTeclaF1 && evento.param1 <= kTeclaF4 && evento.modificadores == kSoloMayusculas) {
            CambiaModoVideo(evento.param1 - kTeclaF1);
            return true;
        }
    }
    return false;
}

// ---- Drawing -----------------------------------------------------------------------------------

void VentanaExaminar::Pinta(GELienzo& lienzo)
{
    if (gestor) gestor->Pinta(lienzo);
    if ((modo == MODO_RATON || modo == MODO_MANDO) && llevada != nullptr && llevada->objeto != nullptr) {
        Bicho* objeto = llevada->objeto;
        if (objeto->GetTipoCompor() == OBJ_DOCUMENTOS) {
            V_VentanaCuadricula::PintaMarcasDocumento(lienzo, librerias, objeto, arrastreX, arrastreY);
        } else {
            char grafico[kLargoGrafico] = {};
            if (objeto->GetNombreGraficoObjeto(grafico, kLargoGrafico) && librerias != nullptr)
                if (GEImagen* imagen = librerias->BuscaImagen(grafico))
                    lienzo.PintaImagenEscalada(static_cast<float>(arrastreX), static_cast<float>(arrastreY), 1.0f,
                                               imagen, 0, nullptr, rejilla::MODO_SOLIDO, 32);
            char estado[kLargoGrafico] = {};
            if (fuenteEstado && fuenteEstado->IsCargada() && objeto->GetTextoEstado(estado, kLargoGrafico) &&
                estado[0] != '\0') {
                int32_t columnas = 1, filas = 1;
                GetHuellaObjeto(objeto, columnas, filas);
                lienzo.PintaTexto(fuenteEstado.get(),
                                  arrastreX + rejilla::CELDA * columnas - fuenteEstado->GetAnchoTexto(estado) - 4,
                                  arrastreY + rejilla::CELDA * filas - 7, lienzo.GetColor(255, 255, 255), estado, 0);
            }
        }
    }
    if (coleccionableVisible && imagenColeccionable != nullptr)
        lienzo.PintaImagenEscalada(static_cast<float>(coleccionableX), static_cast<float>(coleccionableY), 1.0f,
                                   imagenColeccionable, 0, nullptr, rejilla::MODO_SOLIDO, 32);
}
