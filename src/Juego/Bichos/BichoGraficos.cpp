// The bicho's graphics: requests forwarded to its animator or placed world object (answering a
// fixed default without one), its visibility switches and draw list, its highlight state
// machine and its texts and information pages.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Bichos/ServiciosGraficosBicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Mundo/Mundo.h"

namespace {

ServiciosGraficosBicho s_sinGraficos;
ServiciosGraficosBicho* s_graficos = &s_sinGraficos;

ServiciosGraficosBicho& G() { return *s_graficos; }

// Entity-state bits under which a bicho shows no item or enemy highlight.
constexpr uint32_t ENTIDAD_SIN_RESALTADO = 0x1 | 0x20;
constexpr int32_t TIPO_PUERTA = 2;
constexpr int32_t TIPO_PUERTA_SECTOR = 52;
constexpr int32_t TIPO_TRAJE = 80;
constexpr uint32_t INTERFAZ_SIN_ROTULO = INTERFAZ_SIN_ROTULO_1 | INTERFAZ_SIN_ROTULO_2 | INTERFAZ_SIN_ROTULO_3 |
                                         INTERFAZ_SIN_ROTULO_4 | INTERFAZ_SIN_ROTULO_5;
constexpr int32_t MAX_GRAFICOS = 4;

}  // namespace

ServiciosGraficosBicho& GetServiciosGraficosBicho() { return *s_graficos; }

void PonServiciosGraficosBicho(ServiciosGraficosBicho* servicios)
{
    s_graficos = servicios != nullptr ? servicios : &s_sinGraficos;
}

// ---- Animation requests ------------------------------------------------------------------------

int32_t Bicho::PonAnimacion(int32_t indice, float parametro1, float parametro2)
{
    return animador != nullptr ? G().PonAnimacion(animador, indice, parametro1, parametro2) : 0;
}

int32_t Bicho::QuitaAnimacion() { return animador != nullptr ? G().QuitaAnimacion(animador) : 0; }

int32_t Bicho::PonAnimacionCapa2(int32_t indice, float parametro)
{
    return animador != nullptr ? G().PonAnimacionCapa(animador, 2, indice, parametro) : 0;
}

int32_t Bicho::PonAnimacionCapa3(int32_t indice)
{
    return animador != nullptr ? G().PonAnimacionCapa(animador, 3, indice, 0.0f) : 0;
}

int32_t Bicho::PonAnimacionCapa4(int32_t indice)
{
    return animador != nullptr ? G().PonAnimacionCapa(animador, 4, indice, 0.0f) : 0;
}

bool Bicho::TieneAnimacion(int32_t indice) { return animador != nullptr && G().TieneAnimacion(animador, indice); }

int32_t Bicho::GetFramesAnimacion(int32_t indice)
{
    return animador != nullptr ? G().GetNumFramesAnim(animador, indice) : 1;
}

bool Bicho::AnimacionTieneDesplazamiento(int32_t indice)
{
    return animador != nullptr && G().AnimacionTieneDesplazamiento(animador, indice);
}

void Bicho::GetDesplazamientoAnimacion(int32_t indice, Vector3D& desplazamiento)
{
    desplazamiento = animador != nullptr ? G().GetDesplazamientoAnim(animador, indice) : Vector3D{};
}

int32_t Bicho::GetFrameEventoAnimacion(int32_t indice, const char* marca)
{
    return animador != nullptr ? G().BuscaMarca(animador, indice, marca) : 0;
}

bool Bicho::EnFrameAnimacion(int32_t indice, int32_t frame)
{
    return animador != nullptr && G().IsEnFrame(animador, indice, frame);
}

bool Bicho::AnimacionTerminada(int32_t indice)
{
    return animador != nullptr && G().IsAnimacionAcabada(animador, indice);
}

int32_t Bicho::PonArmaEnMano(int32_t animacion)
{
    if (animador == nullptr) return 0;
    return animacion != 0 ? G().PonAnimacion(animador, animacion, 0.0f, 0.0f) : G().QuitaAnimacion(animador);
}

int32_t Bicho::CambiaJuegoAnimaciones(const char* nombre)
{
    return animador != nullptr ? G().CargaRepresentacion(animador, nombre) : 0;
}

int32_t Bicho::SetAnimacionObjetoMundo(const char* nombre)
{
    return objetoMundo != nullptr ? G().SetAnimacionObjetoMundo(objetoMundo, nombre) : 1;
}

bool Bicho::GetVelocidadAnimacion(float& factor) { return animador != nullptr && G().GetVelocidad(animador, factor); }

bool Bicho::SetVelocidadAnimacion(float factor)
{
    return animador != nullptr && factor > 0.0f && G().SetVelocidad(animador, factor);
}

int32_t Bicho::QuitaModeloArma(const char* parte)
{
    int32_t resultado = animador != nullptr ? G().OcultaParteModelo(animador, parte, true) : 0;
    if (dummy != nullptr) resultado = GetConsultasDummy().QuitaParteModelo(dummy, parte);
    return resultado;
}

int32_t Bicho::PonModeloArma(const char* parte)
{
    int32_t resultado = animador != nullptr ? G().OcultaParteModelo(animador, parte, false) : 0;
    if (dummy != nullptr) resultado = GetConsultasDummy().PonParteModelo(dummy, parte);
    return resultado;
}

int32_t Bicho::QuitaModeloArmaDeCompor()
{
    char parte[TAM_NOMBRE_ARMA] = {};
    if (compor == nullptr || !compor->GetNombreArma(parte)) return 0;
    parte[TAM_NOMBRE_ARMA - 1] = '\0';
    return QuitaModeloArma(parte);
}

int32_t Bicho::PonModeloArmaDeCompor()
{
    char parte[TAM_NOMBRE_ARMA] = {};
    if (compor == nullptr || !compor->GetNombreArma(parte)) return 0;
    parte[TAM_NOMBRE_ARMA - 1] = '\0';
    return PonModeloArma(parte);
}

void Bicho::EnganchaAnimA(Bicho* otro)
{
    if (animador != nullptr) G().EnganchaABicho(animador, otro);
}

void Bicho::DesenganchaAnim()
{
    if (animador != nullptr) G().Desengancha(animador);
}

int32_t Bicho::SetPosSombra(float x, float y, float z)
{
    return animador != nullptr ? G().SetPosSombra(animador, {x, y, z}) : 0;
}

void Bicho::SetPosAnimMotor(const Vector3D& posicionMotor)
{
    if (animador != nullptr) G().SetPosicionForzada(animador, posicionMotor);
}

void Bicho::QuitaPosAnimMotor()
{
    if (animador != nullptr) G().QuitaPosicionForzada(animador);
}

void Bicho::SetAnguloAnimForzado(uint32_t anguloForzado)
{
    if (animador != nullptr) G().SetAnguloForzado(animador, anguloForzado);
}

void Bicho::QuitaAnguloAnimForzado()
{
    if (animador != nullptr) G().QuitaAnguloForzado(animador);
}

int32_t Bicho::SetPosAnimForzada(const Vector3D& desplazamiento)
{
    return animador != nullptr ? G().SetDesplazamiento(animador, desplazamiento) : 0;
}

int32_t Bicho::QuitaPosAnimForzada() { return animador != nullptr ? G().QuitaDesplazamiento(animador) : 0; }

int32_t Bicho::PonIconoSobreCabeza(int32_t icono)
{
    if (animador != nullptr) return G().PonIcono({GRAFICO_ANIMADOR, animador}, icono);
    if (objetoMundo != nullptr) return G().PonIcono({GRAFICO_OBJETO_MUNDO, objetoMundo}, icono);
    return 0;
}

int32_t Bicho::AplicaGel(int32_t valor) { return animador != nullptr ? G().AplicaGel(animador, valor) : 0; }

void Bicho::SetModoModelo3D(int32_t valor)
{
    if (animador != nullptr) G().SetModoModelo3D(animador, valor);
}

int32_t Bicho::PosePonAngulos(float primero, float segundo)
{
    return animador != nullptr ? G().PosePonAngulos(animador, primero, segundo) : 0;
}

int32_t Bicho::PosePonValor(int32_t indice, float valor)
{
    return animador != nullptr ? G().PosePonValor(animador, indice, valor) : 0;
}

int32_t Bicho::PosePonModo(int32_t modo) { return animador != nullptr ? G().PosePonModo(animador, modo) : 0; }

int32_t Bicho::SetGiroModelo(uint32_t giro) { return animador != nullptr ? G().SetGiroModelo(animador, giro) : 0; }

int32_t Bicho::SetModoModelo(int32_t modo) { return animador != nullptr ? G().SetModoModelo(animador, modo) : 0; }

int32_t Bicho::PosePonPar(int32_t a, int32_t b) { return animador != nullptr ? G().PosePonPar(animador, a, b) : 0; }

int32_t Bicho::PoseGiroPrimario(float radianes)
{
    return animador != nullptr ? G().PoseGiroPrimario(animador, radianes) : 0;
}

int32_t Bicho::PoseGiroSecundario(float radianes)
{
    return animador != nullptr ? G().PoseGiroSecundario(animador, radianes) : 0;
}

int32_t Bicho::PoseValorAuxiliar(int32_t valor)
{
    return animador != nullptr ? G().PoseValorAuxiliar(animador, valor) : 0;
}

int32_t Bicho::PoseConsulta(int32_t consulta) { return animador != nullptr ? G().PoseConsulta(animador, consulta) : 0; }

// ---- Visibility and draw list ------------------------------------------------------------------

void Bicho::AplicaDibujado()
{
    if (animador != nullptr)
        G().Muestra({GRAFICO_ANIMADOR, animador}, dibujado != 0);
    else if (objetoMundo != nullptr)
        G().Muestra({GRAFICO_OBJETO_MUNDO, objetoMundo}, dibujado != 0);
}

void Bicho::RecalculaDibujado()
{
    dibujado = (visible && pintable) ? 1 : 0;
    AplicaDibujado();
}

void Bicho::SetVisible(uint8_t valor)
{
    visible = valor;
    RecalculaDibujado();
}

void Bicho::SetPintable(uint8_t valor)
{
    pintable = valor;
    RecalculaDibujado();
}

void Bicho::InsertaEnPintado()
{
    if (animador != nullptr)
        G().PonEnPintado({GRAFICO_ANIMADOR, animador}, 1);
    else if (objetoMundo != nullptr)
        G().PonEnPintado({GRAFICO_OBJETO_MUNDO, objetoMundo}, 1);
}

void Bicho::SacaDePintado()
{
    if (animador != nullptr)
        G().PonEnPintado({GRAFICO_ANIMADOR, animador}, 0);
    else if (objetoMundo != nullptr)
        G().PonEnPintado({GRAFICO_OBJETO_MUNDO, objetoMundo}, 0);
}

void Bicho::SetSinResaltado(int32_t valor)
{
    if (animador != nullptr) G().SetVisibleEnVistas(animador, valor);
}

void Bicho::SetSinResaltadoEnEscena(int32_t valor)
{
    if (animador != nullptr) G().SetModoMotionBlur(animador, valor);
}

void Bicho::ActualizaVisibilidadRed()
{
    if (G().IsDuenosPersonajes() && bandoActual == BANDO_ALIADO)
        pintable = IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES) ? 1 : 0;
    RecalculaDibujado();
    if (!dibujado) return;
    if (animador != nullptr)
        G().Coloca({GRAFICO_ANIMADOR, animador}, posicion, angulo, poligono);
    else if (objetoMundo != nullptr)
        G().Coloca({GRAFICO_OBJETO_MUNDO, objetoMundo}, posicion, angulo, poligono);
}

// ---- Highlight ---------------------------------------------------------------------------------

int32_t Bicho::GraficosResaltado(GraficoBicho* graficos, bool conSilueta, bool conDummy) const
{
    int32_t n = 0;
    if (tipoCompor == TIPO_PUERTA)
        graficos[n++] = {GRAFICO_PIEZAS_PUERTA, nullptr};
    else if (tipoCompor == TIPO_PUERTA_SECTOR)
        graficos[n++] = {GRAFICO_PUERTA_SECTOR, nullptr};
    else if (animador != nullptr)
        graficos[n++] = {GRAFICO_ANIMADOR, animador};
    else if (objetoMundo != nullptr)
        graficos[n++] = {GRAFICO_OBJETO_MUNDO, objetoMundo};
    if (conSilueta && silueta != nullptr) graficos[n++] = {GRAFICO_SILUETA, silueta};
    if (conDummy && dummy != nullptr) graficos[n++] = {GRAFICO_DUMMY, dummy};
    return n;
}

void Bicho::PonFlagsPintado(uint32_t bits)
{
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE)) return;
    if (bits & DIBUJO_FLASH) {
        QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
        contadorParpadeo = 0;
    }
    const bool vacia = GetEstado(PALABRA_DIBUJO) == 0;
    PonEstado(PALABRA_DIBUJO, bits);
    if (!vacia) return;
    if (g_Mundo != nullptr) g_Mundo->AnadeBichoParpadeo(this);
    CreaSiluetaFlash();
}

void Bicho::QuitaFlagsPintado(uint32_t bits) { QuitaEstado(PALABRA_DIBUJO, bits); }

void Bicho::IniciaParpadeo()
{
    contadorParpadeo = 10;
    PonFlagsPintado(DIBUJO_PARPADEO);
}

void Bicho::IniciaDestelloRojo()
{
    contadorFlash = 1;
    PonFlagsPintado(DIBUJO_DESTELLO_ROJO);
}

void Bicho::IniciaFlash()
{
    flashPendiente = 1;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE)) return;
    QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
    contadorParpadeo = 0;
    PonFlagsPintado(DIBUJO_FLASH);
}

void Bicho::SetColorFlasheable(uint8_t rojo, uint8_t verde, uint8_t azul)
{
    colorFlash[0] = rojo;
    colorFlash[1] = verde;
    colorFlash[2] = azul;
    colorDado = 1;
}

void Bicho::CreaSiluetaFlash()
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, false, true);
    for (int32_t i = 0; i < n; ++i) G().PreparaResaltado(this, graficos[i]);
}

void Bicho::ApagaResaltado()
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) G().ApagaResaltado(this, graficos[i]);
}

void Bicho::ActivaSiluetaFlash(int32_t estado) { SetModoResaltado(estado); }

void Bicho::SetModoResaltado(int32_t modo)
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) G().SetModoResaltado(this, graficos[i], modo);
}

void Bicho::SetColorResaltado(uint8_t rojo, uint8_t verde, uint8_t azul)
{
    GraficoBicho graficos[MAX_GRAFICOS];
    const int32_t n = GraficosResaltado(graficos, true, true);
    for (int32_t i = 0; i < n; ++i) G().SetColorResaltado(this, graficos[i], rojo, verde, azul);
}

void Bicho::AplicaResaltado(int32_t modo, uint8_t rojo, uint8_t verde, uint8_t azul)
{
    SetColorResaltado(rojo, verde, azul);
    SetModoResaltado(modo);
}

void Bicho::ActivaFlasheo()
{
    int32_t valor = 0;
    if (animador != nullptr && G().GetValorFlasheo(valor)) G().SetFlasheo(animador, true, valor);
}

void Bicho::DesactivaFlasheo()
{
    if (animador != nullptr) G().SetFlasheo(animador, false, 0);
}

bool Bicho::LiberaSiluetaFlash()
{
    bool mostrado = false;
    if (!IsEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS)) {
        EligeResaltado();
        GraficoBicho graficos[MAX_GRAFICOS];
        const int32_t n = GraficosResaltado(graficos, true, false);
        for (int32_t i = 0; i < n; ++i) mostrado = G().AvanzaResaltado(this, graficos[i]) || mostrado;
        if (dummy != nullptr && GetConsultasDummy().IsResaltadoActivo(dummy))
            mostrado = G().AvanzaResaltado(this, {GRAFICO_DUMMY, dummy}) || mostrado;
        if (!mostrado && IsEstado(PALABRA_DIBUJO, DIBUJO_FLASH)) {
            QuitaEstado(PALABRA_DIBUJO, DIBUJO_FLASH);
            flashPendiente = 0;
        }
    }
    if (silueta != nullptr) {
        Vector3D fija;
        if (modoSilueta == 2 && zonaSeleccion != nullptr && G().GetPosicionFijaZona(this, fija))
            G().Coloca({GRAFICO_SILUETA, silueta}, fija, 0, poligono);
        else
            G().Coloca({GRAFICO_SILUETA, silueta}, posicion, angulo, poligono);
    }
    return mostrado;
}

bool Bicho::MarcadoPorObjetos()
{
    const bool enFlas = (bitsListas & LISTA_FLAS) != 0;
    const bool fueraDeJuego = IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
    if (enFlas && !(bandoActual == BANDO_ALEMAN && fueraDeJuego)) return true;
    for (int32_t i = 0; objetosPortados != nullptr; ++i) {
        const Bicho* objeto = G().GetObjetoPortado(objetosPortados, i);
        if (objeto == nullptr) break;
        if (bandoActual != BANDO_ALEMAN && (objeto->bitsListas & LISTA_FLAS)) return true;
        if (!objeto->IsEstado(PALABRA_INTERFAZ, 0x10 | 0x20) && objeto->tipoCompor != TIPO_TRAJE) return true;
    }
    return false;
}

bool Bicho::EligeResaltado()
{
    if (vehiculo != nullptr || contenedor != nullptr || portador != nullptr) contadorParpadeo = 0;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_FLASH)) {
        if (flashPendiente) {
            AplicaResaltado(RESALTADO_RAFAGA, 248, 184, 0);
            flashPendiente = 0;
        }
        return true;
    }
    bool pasoAlFinal = false;
    if (IsEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO)) {
        if (contadorParpadeo > 0) {
            AplicaResaltado(RESALTADO_PARPADEO, 216, 24, 8);
            --contadorParpadeo;
            return true;
        }
        QuitaEstado(PALABRA_DIBUJO, DIBUJO_PARPADEO);
        pasoAlFinal = true;
    }
    if (!pasoAlFinal) {
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_OSCURA)) {
            AplicaResaltado(RESALTADO_FIJO, 80, 0, 0);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_ROJA | DIBUJO_MARCA_ROJA_2)) {
            AplicaResaltado(RESALTADO_FIJO, 216, 24, 8);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_MARCA_CIAN)) {
            AplicaResaltado(RESALTADO_FIJO, 0, 176, 176);
            return true;
        }
        if (IsEstado(PALABRA_DIBUJO, DIBUJO_DESTELLO_ROJO)) {
            if (contadorFlash > 0) {
                AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
                --contadorFlash;
                return true;
            }
            QuitaEstado(PALABRA_DIBUJO, DIBUJO_DESTELLO_ROJO);
            pasoAlFinal = true;
        }
    }
    const bool fueraDeJuego = IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
    if (!pasoAlFinal && G().IsResaltadoObjetos()) {
        const bool enFlas = (bitsListas & LISTA_FLAS) != 0 && !(bandoActual == BANDO_ALEMAN && fueraDeJuego);
        bool saltaAEnemigo = false;
        if (!enFlas) {
            if (bandoActual == BANDO_ALIADO || objetosPortados == nullptr) pasoAlFinal = true;
            if (bandoActual == BANDO_ALEMAN && !fueraDeJuego) saltaAEnemigo = true;
        }
        if (!pasoAlFinal && !saltaAEnemigo && MarcadoPorObjetos()) {
            if (colorDado)
                AplicaResaltado(RESALTADO_FIJO, colorFlash[0], colorFlash[1], colorFlash[2]);
            else if (objetosPortados != nullptr && IsEstado(PALABRA_ZONA, ZONA_RESALTE_TENUE))
                AplicaResaltado(RESALTADO_FIJO, 90, 60, 0);
            else
                AplicaResaltado(RESALTADO_FIJO, 250, 200, 8);
            return true;
        }
        if (saltaAEnemigo) {
            if (IsEnemigoResaltado()) {
                AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
                return true;
            }
            ApagaResaltado();
            return false;
        }
    }
    if (fueraDeJuego) {
        ApagaResaltado();
        return false;
    }
    if (IsEnemigoResaltado()) {
        AplicaResaltado(RESALTADO_FIJO, 200, 0, 0);
        return true;
    }
    ApagaResaltado();
    return false;
}

bool Bicho::CuentaComoEnemigo() const
{
    return (bitsListas & LISTA_FLAE) != 0 && !IsEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE) &&
           !IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_RESALTADO);
}

bool Bicho::IsEnemigoResaltado()
{
    const ResaltadoEnemigos modo = G().GetResaltadoEnemigos();
    if (modo == RESALTADO_ENEMIGOS_NO) return false;
    if (modo == RESALTADO_ENEMIGOS_ACTUAL && GetIndiceEscenarioPoligono(poligono) != G().GetEscenarioActual())
        return false;
    if (habitaculo != nullptr) {
        for (int32_t i = 0;; ++i) {
            const Bicho* ocupante = G().GetOcupante(habitaculo, i);
            if (ocupante == nullptr) break;
            if (ocupante->CuentaComoEnemigo()) return true;
        }
    }
    if (!CuentaComoEnemigo()) return false;
    if (vehiculo != nullptr) {
        if (vehiculo->animador != nullptr) {
            vehiculo->contadorFlash = 1;
            vehiculo->PonFlagsPintado(DIBUJO_DESTELLO_ROJO);
        }
        return false;
    }
    return true;
}

// ---- Texts -------------------------------------------------------------------------------------

const char* Bicho::GetTextoAyuda()
{
    if (compor != nullptr) {
        if (const char* texto = compor->GetTextoInfo()) return texto;
    }
    return textoAyuda != 0 ? G().GetTexto(textoAyuda) : nullptr;
}

bool Bicho::GetTextoEstado(char* buffer, int32_t longitud)
{
    return compor != nullptr && buffer != nullptr && longitud > 0 && compor->GetTextoEstado(buffer, longitud);
}

bool Bicho::GetNombreGraficoObjeto(char* buffer, int32_t longitud)
{
    if (buffer == nullptr || longitud <= 0) return false;
    buffer[0] = '\0';
    if (nombreInventarioPropio) {
        if (compor == nullptr) return false;
        compor->GetNombre(buffer);
        buffer[longitud - 1] = '\0';
        return true;
    }
    const char* nombre = dimCuadricula != nullptr ? GetNombreClaseGrafico(dimCuadricula->grafico) : nullptr;
    if (nombre == nullptr) return false;
    std::strncpy(buffer, nombre, static_cast<std::size_t>(longitud - 1));
    buffer[longitud - 1] = '\0';
    return true;
}

void Bicho::MuestraRotulo(bool forzado)
{
    if (G().IsRatonOcupado()) return;
    const bool tipoValido = tipoCompor >= 0 && tipoCompor < NUM_TIPOS_BICHO_MARCADOS;
    if (!forzado) {
        if (g_Mundo != nullptr && tipoValido && g_Mundo->tiposBichoMarcados[tipoCompor]) return;
        const uint32_t interfaz = GetEstado(PALABRA_INTERFAZ);
        if (interfaz == 0 || (interfaz & INTERFAZ_SIN_ROTULO)) return;
    }
    if (g_Mundo != nullptr && tipoValido) g_Mundo->tiposBichoMarcados[tipoCompor] = 1;
    const char* pagina = "";
    if (tipoCompor == TIPO_TRAJE) {
        switch (G().GetTipoTraje(this)) {
        case 1: pagina = "TRAJE_BUCEO"; break;
        case 3: pagina = "SEDUCCION"; break;
        case 5: pagina = "FRIO"; break;
        default: break;
        }
    } else {
        pagina = G().GetPaginaTipo(tipoCompor);
    }
    if (pagina != nullptr && pagina[0] != '\0') G().AbreManual(pagina);
}
