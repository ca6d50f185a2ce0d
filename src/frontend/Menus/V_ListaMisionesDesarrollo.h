// The developer mission list, reached from the main menu's M key in developer mode: every mission
// file found on disk in a subfolder of the missions folder, a difficulty slider and a start
// button. It bypasses profiles, progress, codes and previews: any file found starts directly.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_ElementoLista.h"

class PantallaFrontal;
class V_Barra;
class V_BotonTexto;
class V_Lista;

// One mission file: its name (the file's without its extension) and its folder.
class V_ElementoMisionDisco : public V_ElementoLista {
public:
    int32_t Crea(const FuenteVentana* fuente, const char* fichero, const char* carpeta);
    // The name alone when the folder has the same name (letter case ignored), else the folder, a
    // backslash, a blank and the name.
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return nombre.c_str(); }
    const FuenteVentana* GetFuente() override { return fuente; }
    // What the row shows after its colour.
    std::string GetTextoFila() const;

    const std::string& GetNombre() const { return nombre; }
    const std::string& GetCarpeta() const { return carpeta; }

private:
    std::string nombre, carpeta;
    const FuenteVentana* fuente = nullptr;
};

class V_ListaMisionesDesarrollo : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\MISSIONS.GRL";
    static constexpr const char* kFondo = "BackGround";
    static constexpr const char* kCarpetaMisiones = "DATA\\MISIONES\\";
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    static constexpr int32_t PASO_RUEDA = 120, FACTOR_SHIFT = 8;

    ~V_ListaMisionesDesarrollo() override;
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    // The first profile becomes the active one when there is any; the slider at the current
    // difficulty; the list from the disk; the session's mission cleared.
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    // Every "*.mis" file of every subfolder of the installation's missions folder; files of the
    // missions folder itself are not missions.
    void BuscaMisiones();
    // The slider's difficulty becomes the game's; the selected file starts.
    void Empieza();

    V_Lista* GetLista() const { return lista; }
    V_Barra* GetBarra() const { return barra; }
    V_BotonTexto* GetBotonEmpezar() const { return empezar; }

private:
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
    FuenteGE fuenteLista;
    V_BotonTexto* empezar = nullptr;  // a child
    V_Barra* barra = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
};
